#pragma once

#include "engine/scene/Component.h"
#include "shell/FontPresetData.h"
#include "shell/FontPresetType.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace PVA::GUI {

// Applies a font preset to the text on its object at start and, each pass, its modifier; with
// ScaleToFit it takes one point off per pass while the text overflows and the size is above 10.
class FontSizeFixer final : public engine::Component {
public:
    static constexpr float MinShrinkSize = 10;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<FontSizeFixer>(*this); }
    void Start() override;
    void OnDestroy() override;
    void CustomUpdate();

    // The text in capitals (ASCII letters; other characters unchanged).
    static std::string UpperCase(std::string text);
    // More text than its rectangle holds.
    static bool Overflows(const engine::Text& text);

    FontPresetType Type = FontPresetType::None;
    bool ScaleToFit = false;

private:
    engine::Text* text_ = nullptr;
    FontPresetData fontData_;
    bool registered_ = false;
};

} // namespace PVA::GUI
