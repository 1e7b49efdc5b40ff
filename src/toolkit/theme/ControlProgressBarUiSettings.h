/*
 * Gives the progress bar its track widths, corner multiplier and background mask, computed from
 * the installer's record on each call.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/ControlProgressBarSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

// Both widths go through the pixel rule, while the corner value uses InverseCorner instead of the
// Corner rule the icon picker applies, so the two multipliers are not interchangeable. The mask is
// returned as authored.
#define PVA_CONTROL_PROGRESS_BAR_UI_SETTINGS_GETTERS(GET, STATE)                                                       \
    GET(float, GetSliderBackgroundWidth, ThemeRules::Px(_settings.TrackBackgroundWidth))                               \
    GET(float, GetSliderForegroundWidth, ThemeRules::Px(_settings.TrackForegroundWidth))                               \
    GET(float, GetSliderRoundCornerMultiplier, ThemeRules::InverseCorner(_settings.RoundCornerMultiplier))             \
    GET(engine::Color, GetBackgroundColorMask, _settings.TrackBackgroundMask)

// The progress-bar control's theme accessor.
class ControlProgressBarUiSettings : public Core::Controllers::Singleton<ControlProgressBarUiSettings> {
public:
    // The record must outlive this object.
    explicit ControlProgressBarUiSettings(const ControlProgressBarSettingsInstaller::ControlSliderSetting& settings)
        : _settings(settings)
    {
    }

    PVA_CONTROL_PROGRESS_BAR_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

private:
    // A reference, so edits to the installer's record reach the next getter call.
    const ControlProgressBarSettingsInstaller::ControlSliderSetting& _settings;
};

} // namespace PVA::GUI
