#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "shell/FontPresetData.h"
#include "shell/FontPresetType.h"

#include <optional>
#include <vector>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::GUI {

class FontSizeFixer;
class FontSizeFixerLegacy;

// Text sizes in points on a 160-dpi base and the system font scale: conversions, presets, and a
// pass over every registered text fixer at the end of each frame. Main thread only.
class FontSizeManager : public Core::Controllers::Singleton<FontSizeManager> {
public:
    static constexpr float DEFAULT_DEVICE_DPI = 160.0f;

    // Reads the device's font scale once; the pass runs at the end of every frame.
    explicit FontSizeManager(engine::Scheduler& scheduler);
    ~FontSizeManager();

    float DeviceFontScale() const { return textScale_; }
    // dpi / 160 x points x font scale, truncated.
    std::int32_t GetFontSizeInPixels(float points) const;
    std::int32_t GetFontSizeInDp(float pixels) const;
    FontPresetData GetPresetData(FontPresetType type, std::optional<float> customSize = std::nullopt) const;

    void RegisterFixer(FontSizeFixer& fixer);
    void UnRegisterFixer(FontSizeFixer& fixer);
    void RegisterLegacyFixer(FontSizeFixerLegacy& fixer);
    void UnRegisterLegacyFixer(FontSizeFixerLegacy& fixer);

    void Tick();

private:
    template <class T>
    void Change(std::vector<T*>& list, T& fixer, bool add);

    float textScale_ = 1.0f;
    std::vector<FontSizeFixer*> subscribers_;
    std::vector<FontSizeFixerLegacy*> legacySubscribers_;
    // Guards only the registration; the pass itself is kept from re-entering by the flag.
    bool inPass_ = false;  // a fixer's update may end the frame again: one pass at a time
    engine::Subscription pass_;
};

} // namespace PVA::GUI
