#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "shell/FontPresetData.h"
#include "shell/FontPresetType.h"

#include <optional>

namespace PVA::GUI {

class UiLabel;

// The kit label's font preset: applied when the component is created (Custom turns the label's
// own size, given in points, into pixels, also whenever it is set silently) and each pass the
// modifier and, with ScaleToFit, one point off while the label overflows at 11 or more.
class FontSizeFixerLegacy final : public engine::Component {
public:
    static constexpr std::int32_t MinShrinkSize = 11;

    FontSizeFixerLegacy() = default;
    explicit FontSizeFixerLegacy(FontPresetType type) : Type(type) {}
    FontSizeFixerLegacy(const FontSizeFixerLegacy& other)
        : engine::Component(other), Type(other.Type), ScaleToFit(other.ScaleToFit), DisableUpdate(other.DisableUpdate)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<FontSizeFixerLegacy>(*this); }
    void Awake() override;
    void OnDestroy() override;
    void CustomUpdate();
    // Switches the pass off for this label (true) or on again (false).
    void Disable(bool flag) { enabled_ = !flag; }

    FontPresetType Type = FontPresetType::None;
    bool ScaleToFit = false;
    bool DisableUpdate = false;

private:
    void LoadPresetData(std::optional<float> customSize);

    bool enabled_ = true;
    bool registered_ = false;
    UiLabel* label_ = nullptr;
    FontPresetData fontData_;
    engine::Subscription silentChange_;
};

} // namespace PVA::GUI
