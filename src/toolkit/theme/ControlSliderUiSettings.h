/*
 * Gives a slider its theme values by reading one settings record, mostly through ThemeRules. The
 * list of getters pairs each name with the expression that yields its value, and the class expands
 * that list into its own methods, so no value is stored a second time.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/ControlSliderSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

// The expressions read `_settings`, so the list can only be expanded where that name is in scope.
// The colour mask skips ThemeRules and goes out as stored.
#define PVA_CONTROL_SLIDER_UI_SETTINGS_GETTERS(GET, STATE)                                                             \
    GET(float, GetSliderBackgroundWidth, ThemeRules::Px(_settings.TrackBackgroundWidth))                               \
    GET(float, GetSliderForegroundWidth, ThemeRules::Px(_settings.TrackForegroundWidth))                               \
    GET(engine::Vector2, GetThumbSize, ThemeRules::Vec(_settings.ThumbSize))                                           \
    GET(float, GetSliderRoundCornerMultiplier, ThemeRules::InverseCorner(_settings.RoundCornerMultiplier))             \
    GET(engine::Color, GetBackgroundColorMask, _settings.TrackBackgroundMask)

// The slider control's theme accessor.
class ControlSliderUiSettings : public Core::Controllers::Singleton<ControlSliderUiSettings> {
public:
    // The record must outlive this object.
    explicit ControlSliderUiSettings(const ControlSliderSettingsInstaller::ControlSliderSetting& settings)
        : _settings(settings)
    {
    }

    PVA_CONTROL_SLIDER_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

private:
    const ControlSliderSettingsInstaller::ControlSliderSetting& _settings;
};

} // namespace PVA::GUI
