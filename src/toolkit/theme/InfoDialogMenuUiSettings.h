/*
 * Turns the information dialog's stored look into the values its widgets use. Three records, for
 * the panel, the labels and the buttons, are held by reference, and each getter is an expression
 * over one of them. Lengths, corners and font sizes pass through ThemeRules on the way out, while
 * plain colours and fonts are returned as stored. Only the title and message colours depend on the
 * control's state.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/InfoDialogMenuSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

// Each row gives a return type, a name and the expression to return; a STATE row also has `state`
// to work with. A new row needs a backslash on the row before it, or the list ends early and the
// rest is read as ordinary code. The panel's size pairs its fixed width with its minimum height,
// so the result is a lower bound for the height and not the final size. MessageLineSpacing is the
// one label number that goes out without conversion.
#define PVA_INFO_DIALOG_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                                           \
    GET(Core::Models::GSize, GetInfoDialogMinPanelSize, ThemeRules::Size(_panel.WidthPx, _panel.MinHeightPx))          \
    GET(engine::Color, GetInfoDialogPanelColor, _panel.Color)                                                          \
    GET(float, GetInfoDialogPanelCornerRadius, ThemeRules::Corner(_panel.RoundedCornerRadiusMultiplierInBaseFour))     \
    GET(float, GetLabelSpacingVertical, ThemeRules::Px(_labels.LabelSpacingVertical))                                  \
    GET(float, GetInfoDialogTitleWidth, ThemeRules::Px(_labels.TitleWidthPx))                                          \
    GET(float, GetInfoDialogMinTitleHeight, ThemeRules::Px(_labels.TitleMinHeightPx))                                  \
    GET(float, GetInfoDialogTitleHeightPerTextLine, ThemeRules::Px(_labels.TitleHeightPerTextLinePx))                  \
    GET(float, GetInfoDialogTitleMarginTop, ThemeRules::Px(_labels.TitleMarginTop))                                    \
    GET(std::int32_t, GetInfoDialogTitleFontSize, ThemeRules::Font(_labels.TitleFontSize))                             \
    GET(float, GetInfoDialogTitleLetterSpacing, ThemeRules::Px(_labels.TitleLetterSpacing))                            \
    GET(ThemeFont, GetInfoDialogTitleFont, _labels.TitleFont)                                                          \
    STATE(engine::Color, GetInfoDialogTitleColor, ThemeRules::LabelColor(_labels.TitleColorSettings, state))           \
    GET(float, GetInfoDialogMessageWidth, ThemeRules::Px(_labels.MessageWidthPx))                                      \
    GET(float, GetInfoDialogMessageMinHeight, ThemeRules::Px(_labels.MessageMinHeightPx))                              \
    GET(float, GetInfoDialogMessageHeightPerTextLine, ThemeRules::Px(_labels.MessageHeightPerTextLinePx))              \
    GET(float, GetInfoDialogMessageMarginBottom, ThemeRules::Px(_labels.MessageMarginBot))                             \
    GET(std::int32_t, GetInfoDialogMessageFontSize, ThemeRules::Font(_labels.MessageFontSize))                         \
    GET(float, GetInfoDialogMessageLetterSpacing, ThemeRules::Px(_labels.MessageLetterSpacing))                        \
    GET(ThemeFont, GetInfoDialogMessageFont, _labels.MessageFont)                                                      \
    STATE(engine::Color, GetInfoDialogMessageColor, ThemeRules::LabelColor(_labels.MessageColorSettings, state))       \
    GET(float, GetInfoDialogMessageLineSpacing, _labels.MessageLineSpacing)                                            \
    GET(Core::Models::GSize, GetInfoDialogButtonSize, ThemeRules::Size(_buttons.SizePx))                               \
    GET(engine::Vector2, GetInfoDialogButtonPosition, ThemeRules::Vec(_buttons.Position))

// The information dialog's theme accessor.
class InfoDialogMenuUiSettings : public Core::Controllers::Singleton<InfoDialogMenuUiSettings> {
public:
    using Installer = InfoDialogMenuSettingsInstaller;

    // The records must outlive this object.
    InfoDialogMenuUiSettings(const Installer::PanelSettings& panel, const Installer::LabelSettings& labels,
                             const Installer::ButtonSettings& buttons)
        : _panel(panel), _labels(labels), _buttons(buttons)
    {
    }

    // Expanded in the public section so the getters can be called from outside, while the records
    // they read stay private.
    PVA_INFO_DIALOG_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

private:
    // Bound once by the constructor, in the order panel, labels, buttons. The three record types
    // differ, so swapping two arguments there does not compile.
    const Installer::PanelSettings& _panel;
    const Installer::LabelSettings& _labels;
    const Installer::ButtonSettings& _buttons;
};

} // namespace PVA::GUI
