#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/ToastrSettingsInstallerSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <optional>
#include <string>

namespace PVA::GUI {

#define PVA_TOASTR_UI_SETTINGS_GETTERS(GET, STATE)                                                                     \
    GET(const std::string&, GetHintPrefab, settings_._hintTemplate)                                                    \
    GET(const std::string&, GetToastPrefab, settings_.ToastTemplate)                                                   \
    GET(float, GetToastTimeout, settings_.TimeOut)                                                                     \
    GET(float, GetToastMinimumTimeout, settings_.MinTimeOut)                                                           \
    GET(float, GetToastMaximumTimeout, settings_.MaxTimeOut)                                                           \
    GET(float, GetToastFadeDuration, settings_.FadeInOutDuration)                                                      \
    GET(float, GetAverageSignsUserReadPerSecond, settings_.AverageSignsUserReadPerSecond)                              \
    GET(float, GetToastMinHeight, ThemeRules::Px(settings_.ToastMinHeightPx))                                          \
    GET(float, GetToastHeightPerTextLine, ThemeRules::Px(settings_.ToastAdditionalHeightPerTextRow))                   \
    GET(float, GetToastHeightForAction, ThemeRules::Px(settings_.ToastAdditionalHeightForAction))                      \
    GET(engine::RectOffset, GetToastLabelMargin, ThemeRules::Margin(settings_.ToastTextMargin))                        \
    GET(engine::RectOffset, GetToastActionLabelMargin, ThemeRules::Margin(settings_.ToastActionTextMargin))            \
    GET(std::int32_t, GetToastTextItemFontSize, ThemeRules::Font(settings_.ToastTextFontSize))                         \
    GET(std::int32_t, GetToastActionTextItemFontSize, ThemeRules::Font(settings_.ToastActionTextFontSize))             \
    GET(float, GetToastTextItemLetterSpacing, ThemeRules::Px(settings_.ToastTextLetterSpacing))                        \
    GET(float, GetToastActionTextItemLetterSpacing, ThemeRules::Px(settings_.ToastActionTextLetterSpacing))            \
    GET(const std::string&, GetToastTextItemFont, settings_.ToastTextFont)                                             \
    GET(const std::string&, GetToastActionTextItemFont, settings_.ToastActionTextFont)                                 \
    STATE(engine::Color, GetToastTextItemFontColor, ThemeRules::LabelColor(settings_.ToastTextColorSettings, state))   \
    STATE(engine::Color, GetToastActionTextItemFontColor,                                                              \
          ThemeRules::LabelColor(settings_.ToastActionTextColorSettings, state))

// The toasts' theme accessor over the toast settings record; Instance() is the last one built.
class ToastrUiSettings : public Core::Controllers::Singleton<ToastrUiSettings> {
public:
    // The record must outlive this object.
    explicit ToastrUiSettings(const Installers::ToastrSettingsInstallerSettings& settings) : settings_(settings) {}

    const Installers::ToastrSettingsInstallerSettings& Settings() const { return settings_; }

    PVA_TOASTR_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    // A copy of the first toast configured for the context, or none.
    std::optional<Toast> GetToastByContext(Installers::ToastContextType contextType) const
    {
        return settings_.GetToast(contextType);
    }
    const Installers::ToastrSettingsInstallerSettings::ToastTypeSettings* GetToastSetting(ToastType type) const
    {
        return settings_.GetToastSetting(type);
    }
    float GetToastImportanceCoefficient(ToastType type) const { return settings_.GetToastImportanceCoefficient(type); }

private:
    const Installers::ToastrSettingsInstallerSettings& settings_;
};

} // namespace PVA::GUI
