/*
 * Converts between points and pixels, resolves presets for this screen and drives the text fixers.
 * The constructor hooks Tick to the end of each frame; fixers add and remove themselves, and Tick
 * calls CustomUpdate on both lists, the plain fixers first. The lists hold plain pointers, so a
 * fixer must unregister before it is destroyed.
 */
#include "shell/FontSizeManager.h"

#include "engine/loop/Scheduler.h"
#include "foundation/android/AndroidMetrics.h"
#include "shell/FontSizeConstants.h"
#include "shell/FontSizeFixer.h"
#include "shell/FontSizeFixerLegacy.h"

#include <algorithm>

namespace PVA::GUI {

FontSizeManager::FontSizeManager(engine::Scheduler& scheduler)
{
    const float density = Core::AndroidMetrics::Density();
    // The ratio of the two densities is the user's font scale: 3.0 over 2.0 gives 1.5. A density
    // of zero would divide by zero, so the scale is then 1.
    textScale_ = density > 0 ? Core::AndroidMetrics::ScaledDensity() / density : 1.0f;
    subscribers_.reserve(10);
    legacySubscribers_.reserve(10);
    pass_ = scheduler.EveryEndOfFrame([this] { Tick(); });
}

// The frame callback captures this object, so it ends here.
FontSizeManager::~FontSizeManager() { pass_.Dispose(); }

std::int32_t FontSizeManager::GetFontSizeInPixels(float points) const
{
    // At 320 dpi and a font scale of 1.5, 14 points give 2 x 14 x 1.5 = 42 pixels.
    return static_cast<std::int32_t>(Core::AndroidMetrics::ScreenDpi() / DEFAULT_DEVICE_DPI * points * textScale_);
}

std::int32_t FontSizeManager::GetFontSizeInDp(float pixels) const
{
    // The inverse of GetFontSizeInPixels, but both cut off the fraction, so a round trip can come
    // back one lower.
    return static_cast<std::int32_t>(pixels / (Core::AndroidMetrics::ScreenDpi() / DEFAULT_DEVICE_DPI) / textScale_);
}

FontPresetData FontSizeManager::GetPresetData(FontPresetType type, std::optional<float> customSize) const
{
    const auto preset = FontSizeConstants::GetPreset(type);
    // A custom size replaces just the preset's size; spacing, style and modifier still come from
    // the preset. Spacing is passed on without conversion.
    return {GetFontSizeInPixels(customSize.value_or(static_cast<float>(preset.FontSize))), preset.LetterSpacing, preset.FontStyle,
            preset.Modifier};
}

template <class T>
void FontSizeManager::Change(std::vector<T*>& list, T& fixer, bool add)
{
    // Adding a fixer twice or removing one that is not listed does nothing, so each gets one
    // update per pass.
    const auto found = std::find(list.begin(), list.end(), &fixer);
    if (add && found == list.end()) {
        list.push_back(&fixer);
    } else if (!add && found != list.end()) {
        list.erase(found);
    }
}

void FontSizeManager::RegisterFixer(FontSizeFixer& fixer) { Change(subscribers_, fixer, true); }
void FontSizeManager::UnRegisterFixer(FontSizeFixer& fixer) { Change(subscribers_, fixer, false); }
void FontSizeManager::RegisterLegacyFixer(FontSizeFixerLegacy& fixer) { Change(legacySubscribers_, fixer, true); }
void FontSizeManager::UnRegisterLegacyFixer(FontSizeFixerLegacy& fixer) { Change(legacySubscribers_, fixer, false); }

void FontSizeManager::Tick()
{
    // Returns at once when called from within a running pass.
    if (inPass_ || (subscribers_.empty() && legacySubscribers_.empty())) {
        return;
    }
    inPass_ = true;
    // Copies: a fixer may leave the list while the pass runs.
    for (auto* fixer : std::vector(subscribers_)) {
        fixer->CustomUpdate();
    }
    // This copy is made after the first loop, so a legacy fixer registered during that loop
    // already takes part in this pass.
    for (auto* fixer : std::vector(legacySubscribers_)) {
        fixer->CustomUpdate();
    }
    inPass_ = false;
}

} // namespace PVA::GUI
