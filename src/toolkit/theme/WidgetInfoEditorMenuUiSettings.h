#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/WidgetInfoEditorMenuSettingsInstaller.h"

#include <string>

namespace PVA::GUI {

#define PVA_WIDGET_INFO_EDITOR_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                                    \
    GET(float, GetPanelMinHeight, R::Px(_panel.MinHeightPx))                                                           \
    GET(engine::Color, GetPanelColor, _panel.Color)                                                                    \
    GET(engine::RectOffset, GetPanelMargin, R::Margin(_panel.Margin))                                                  \
    GET(engine::RectOffset, GetPanelContentPadding, R::Margin(_panel.Padding))                                         \
    GET(engine::RectOffset, GetInfoInputMargin, R::Margin(_panel.InfoInputMargin))                                     \
    GET(engine::RectOffset, GetInfoInputPadding, R::Margin(_panel.InfoInputPadding))                                   \
    GET(std::string, GetPanelTitleText, _panel.TitleText)                                                              \
    GET(Core::Models::GSize, GetAcceptButtonSize, R::Size(_panel.AcceptButtonSize))                                    \
    GET(Core::Models::GSize, GetAcceptButtonIconSize, R::Size(_panel.AcceptButtonIconSize))                            \
    GET(float, GetAcceptButtonYPos, R::Px(_panel.AcceptButtonYPos))                                                    \
    GET(float, GetTitleHeight, R::Px(_panel.TitleHeightPx))                                                            \
    GET(float, GetTitleLetterSpacing, R::Px(_panel.TitleLetterSpacing))                                                \
    GET(float, GetInfoLetterSpacing, R::Px(_panel.InfoLetterSpacing))                                                  \
    GET(std::int32_t, GetTitleFontSize, R::Font(_panel.TitleFontSize))                                                 \
    GET(std::int32_t, GetInfoFontSize, R::Font(_panel.InfoFontSize))                                                   \
    GET(ThemeFont, GetTitleFont, _panel.TitleFont)                                                                     \
    GET(ThemeFont, GetInfoFont, _panel.InfoFont)                                                                       \
    STATE(engine::Color, GetTitleLabelColor, R::LabelColor(_panel.TitleSettings, state))                               \
    STATE(engine::Color, GetInfoLabelColor, R::LabelColor(_panel.InfoSettings, state))

// The theme accessor of the widget description editor.
class WidgetInfoEditorMenuUiSettings : public Core::Controllers::Singleton<WidgetInfoEditorMenuUiSettings> {
public:
    using Installer = WidgetInfoEditorMenuSettingsInstaller;
    using R = ThemeRules;

    // The record must outlive this object.
    explicit WidgetInfoEditorMenuUiSettings(const Installer::PanelSetting& panelSetting) : _panel(panelSetting) {}

    PVA_WIDGET_INFO_EDITOR_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    // The panel grows only from the second line of text on.
    float GetAdditionalPanelHeightPerInputTextLines(int lines) const
    {
        return lines < 2 ? 0.0f : R::Px(_panel.MenuHeightPerInputTextLine * static_cast<float>(lines));
    }

private:
    const Installer::PanelSetting& _panel;
};

} // namespace PVA::GUI
