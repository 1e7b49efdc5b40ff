#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/PluginSelectorSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

#define PVA_PLUGIN_SELECTOR_UI_SETTINGS_GETTERS(GET, STATE)                                                            \
    GET(float, GetPanelHeight, R::Px(_panelSettings.HeightPx))                                                         \
    GET(engine::Color, GetPanelColor, _panelSettings.Color)                                                            \
    GET(float, GetContentSpacing, R::Px(_panelSettings.ContentSpacing))                                                \
    GET(engine::RectOffset, GetPanelContentPadding, R::Margin(_panelSettings.ContentPadding))                          \
    GET(float, GetCornerRadiusMultiplier, R::Density())                                                                \
    GET(float, GetChooseFieldHeight, R::Px(Choose().HeightPx))                                                         \
    GET(engine::Color, GetSelectorFieldColor, Choose().SelectorFieldColor)                                             \
    GET(float, GetSelectorFieldMarginRight, R::Px(Choose().SelectorMarginRightPx))                                     \
    GET(float, GetChooseIconButtonSize, R::Px(Choose().ButtonSizePx))                                                  \
    GET(float, GetPlayStopButtonSize, R::Px(Choose().PlayStopButtonSizePx))                                            \
    GET(float, GetPlayStopButtonIconSize, R::Px(Choose().PlayStopButtonIconSizePx))                                    \
    GET(float, GetChooseInfoButtonMarginRight, R::Px(Choose().InfoButtonMarginRightPx))                                \
    GET(float, GetChooseFolderButtonMarginRight, R::Px(Choose().FolderButtonMarginRightPx))                            \
    GET(float, GetPlayStopButtonMarginRight, R::Px(Choose().PlayStopButtonMarginRightPx))                              \
    GET(ThemeSprite, GetChooseInfoIcon, Choose().InfoButtonIcon)                                                       \
    GET(ThemeSprite, GetChooseFolderIcon, Choose().FolderButtonIcon)                                                   \
    STATE(engine::Color, GetChooseIconButtonColor,                                                                     \
          state == InteractableComponentStateType::Disabled ? R::GlobalIconColor(state) : Choose().InfoButtonIconColor) \
    GET(float, GetChooseLabelMarginTop, R::Px(Choose().LabelMarginTop))                                                \
    GET(float, GetChooseLabelMarginBottom, R::Px(Choose().LabelMarginBottom))                                          \
    GET(float, GetChooseLabelMarginLeft, R::Px(Choose().LabelMarginLeft))                                              \
    GET(float, GetChooseLabelMarginRight, R::Px(Choose().LabelMarginRight))                                            \
    GET(float, GetChooseLabelLetterSpacing, R::Px(Choose().LabelLetterSpacing))                                        \
    GET(std::int32_t, GetChooseLabelFontSize, R::Font(Choose().LabelFontSize))                                         \
    GET(ThemeFont, GetChooseLabelFont, Choose().LabelFont)                                                             \
    STATE(engine::Color, GetChooseLabelFontColor, R::LabelColor(Choose().LabelColorSettings, state))                   \
    GET(const std::string&, GetChoosePluginLabelText, Choose().ChoosePluginLabelText)                                  \
    GET(const std::string&, GetChooseParameterLabelText, Choose().ChooseParameterLabelText)                            \
    GET(const std::string&, GetChooseValueLabelText, Choose().ChooseValueLabelText)                                    \
    GET(float, GetSendValueFieldHeight, R::Px(SendValue().HeightPx))                                                   \
    GET(float, GetSendValueCheckboxSize, R::Px(SendValue().CheckboxSizePx))                                            \
    GET(engine::RectOffset, GetSendValueBackgroundMargin, R::Margin(SendValue().BackgroundMargin))                     \
    GET(float, GetSendValueLabelMarginLeft, R::Px(SendValue().LabelMarginLeft))                                       \
    GET(float, GetSendValueLabelLetterSpacing, R::Px(SendValue().LabelLetterSpacing))                                  \
    GET(std::int32_t, GetSendValueLabelFontSize, R::Font(SendValue().LabelFontSize))                                   \
    GET(ThemeFont, GetSendValueLabelFont, SendValue().LabelFont)                                                       \
    STATE(engine::Color, GetSendValueLabelFontColor, R::LabelColor(SendValue().LabelColorSettings, state))             \
    GET(const std::string&, GetSendValuePluginLabelText, SendValue().LabelText)                                        \
    GET(float, GetButtonsFieldHeight, R::Px(Buttons().HeightPx))                                                       \
    GET(float, GetAssignButtonWidth, R::Px(Buttons().AssignButtonWidthPx))                                             \
    GET(float, GetResetButtonWidth, R::Px(Buttons().ResetButtonWidthPx))                                               \
    GET(float, GetButtonSpacing, R::Px(Buttons().ButtonSpacing))                                                       \
    GET(float, GetResetButtonLeftMargin, GetAssignButtonWidth() + GetButtonSpacing())                                  \
    GET(ThemeSprite, GetResetButtonIcon, Buttons().ResetButtonIcon)                                                    \
    GET(float, GetResetButtonIconSize, R::Px(Buttons().ResetIconWidthPx))                                              \
    GET(float, GetResetButtonIconMarginLeft, R::Px(Buttons().ResetIconMarginLeft))                                     \
    GET(float, GetResetButtonLabelMarginLeft, R::Px(Buttons().ResetLabelMarginLeft))                                   \
    GET(float, GetButtonLabelLetterSpacing, R::Px(Buttons().LabelLetterSpacing))                                       \
    GET(std::int32_t, GetButtonLabelFontSize, R::Font(Buttons().LabelFontSize))                                        \
    GET(ThemeFont, GetButtonLabelFont, Buttons().LabelFont)                                                            \
    STATE(engine::Color, GetButtonLabelFontColor, R::LabelColor(Buttons().LabelColorSettings, state))                  \
    GET(const std::string&, GetAssignButtonLabelText, Buttons().AssignButtonLabelText)                                 \
    GET(const std::string&, GetResetButtonLabelText, Buttons().ResetButtonLabelText)                                   \
    STATE(engine::Color, GetAssignButtonColor, R::PlainIconColor(Buttons().AssignButtonColorStates, state))            \
    STATE(engine::Color, GetResetButtonColor, R::PlainIconColor(Buttons().ResetButtonColorStates, state))              \
    STATE(engine::Color, GetResetButtonIconColor, R::PlainIconColor(Buttons().ResetButtonIconColorStates, state))

// The plugin selector panel's theme accessor.
class PluginSelectorUiSettings : public Core::Controllers::Singleton<PluginSelectorUiSettings> {
public:
    using Installer = PluginSelectorSettingsInstaller;
    using R = ThemeRules;

    // The records must outlive this object.
    PluginSelectorUiSettings(const Installer::PluginSelectorPanelSettings& panelSettings,
                             const Installer::PluginSelectorFieldsSetting& panelFieldsSettings)
        : _panelSettings(panelSettings), _panelFieldsSettings(panelFieldsSettings)
    {
    }

    PVA_PLUGIN_SELECTOR_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    ThemeSprite GetPlayStopIcon(bool isRunning) const
    {
        return isRunning ? Choose().StopButtonIcon : Choose().PlayButtonIcon;
    }

private:
    const Installer::PluginSelectorPluginFieldSetting& Choose() const { return _panelFieldsSettings.PluginAndParameterFieldSetting; }
    const Installer::PluginSelectorSendValueField& SendValue() const { return _panelFieldsSettings.SendValueFieldSetting; }
    const Installer::PluginSelectorButtonsField& Buttons() const { return _panelFieldsSettings.ButtonsFieldSetting; }

    const Installer::PluginSelectorPanelSettings& _panelSettings;
    const Installer::PluginSelectorFieldsSetting& _panelFieldsSettings;
};

} // namespace PVA::GUI
