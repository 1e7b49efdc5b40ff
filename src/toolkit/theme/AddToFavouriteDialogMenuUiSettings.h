/*
 * Turns the add-to-favourite dialog's authored records into values ready for layout. A macro table
 * names each getter with its return type and expression, and the class expands that table into its
 * methods. Each call reads the referenced records and applies ThemeRules afresh, so nothing is
 * cached here and a changed record shows up in the next call. Colours, the font and the texts skip
 * the scaling rules.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/AddToFavouriteDialogMenuSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

#include <string>

namespace PVA::GUI {

// One row per getter: return type, name, then the expression it returns. GET rows need no
// argument, while a STATE row may use the name state, as the title colour does to pick from its
// ColorStateList. The expressions rely on R and the private reference members, so the table only
// makes sense expanded inside the class. Every row but the last must end in a backslash, and a //
// comment between rows would swallow the rows that follow it.
#define PVA_ADD_TO_FAVOURITE_DIALOG_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                               \
    GET(Core::Models::GSize, GetDialogPanelSize, R::Size(_panel.WidthPx, _panel.HeightPx))                             \
    GET(engine::RectOffset, GetDialogPanelPadding, R::Margin(_panel.Padding))                                          \
    GET(float, GetDialogPanelMarginTop, R::Px(_panel.MarginTopPx))                                                     \
    GET(float, GetDialogPanelCornerRadius, R::Px(_panel.RoundedCornerRadiusMultiplierInBaseFour))                     \
    GET(engine::Color, GetDialogPanelColor, _panel.Color)                                                              \
    GET(float, GetDialogTitleHeight, R::Px(_labels.TitleHeightPx))                                                     \
    GET(float, GetDialogTitleMarginTop, R::Px(_labels.TitleMarginTop))                                                 \
    GET(float, GetDialogTitleLetterSpacing, R::Px(_labels.TitleLetterSpacing))                                         \
    GET(std::int32_t, GetDialogTitleFontSize, R::Font(_labels.TitleFontSize))                                          \
    GET(ThemeFont, GetDialogTitleFont, _labels.TitleFont)                                                              \
    STATE(engine::Color, GetDialogTitleColor, R::LabelColor(_labels.TitleColorSettings, state))                        \
    GET(float, GetDropdownNameInputMarginTop, R::Px(_inputs.NameDropdownMarginTop))                                    \
    GET(float, GetDropdownDescriptionInputMarginTop, R::Px(_inputs.DescriptionDropdownMarginTop))                      \
    GET(float, GetDialogNameDropdownBottomExpandSpace, R::Px(_inputs.NameDropdownBottomExpandSpace))                   \
    GET(float, GetDialogDescriptionDropdownBottomExpandSpace, R::Px(_inputs.DescriptionDropdownBottomExpandSpace))     \
    GET(Core::Models::GSize, GetDialogButtonSize, R::Size(_buttons.WidthPx, _buttons.HeightPx))                        \
    GET(float, GetDialogButtonSpacing, R::Px(_buttons.HorizontalSpacing))                                              \
    GET(float, GetDialogButtonMarginTop, R::Px(_buttons.MarginTopPx))                                                  \
    GET(std::string, GetDialogTitleText, _titles.TitleText)                                                            \
    GET(std::string, GetDialogAcceptButtonText, _titles.AcceptText)                                                    \
    GET(std::string, GetDialogCancelButtonText, _titles.CancelText)                                                    \
    GET(std::string, GetNameDropdownInputEnabledPlaceholderText, _titles.EnableNameInputPlaceholder)                   \
    GET(std::string, GetDescriptionDropdownInputEnabledPlaceholderText, _titles.EnableDescriptionInputPlaceholder)     \
    GET(std::string, GetDropdownInputActivePlaceholderText, _titles.ActiveInputPlaceholder)

// The add-to-favourite dialog's theme accessor.
class AddToFavouriteDialogMenuUiSettings : public Core::Controllers::Singleton<AddToFavouriteDialogMenuUiSettings> {
public:
    using Installer = AddToFavouriteDialogMenuSettingsInstaller;
    using R = ThemeRules;

    // The records must outlive this object.
    AddToFavouriteDialogMenuUiSettings(const Installer::PanelSettings& panel, const Installer::LabelSettings& labels,
                                       const Installer::ButtonSettings& buttons,
                                       const Installer::InputDropdownSettings& inputs,
                                       const Installer::DialogTitle& titleSettings)
        : _panel(panel), _labels(labels), _buttons(buttons), _inputs(inputs), _titles(titleSettings)
    {
    }

    // Passing the two generator macros as arguments keeps the table free of method syntax: the
    // same rows could be expanded again with another pair. Adding a getter means adding a row, not
    // editing the class.
    PVA_ADD_TO_FAVOURITE_DIALOG_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

private:
    // References to the installer's own members, bound once in the constructor and impossible to
    // reseat. Pointing the accessor at other records takes a new accessor.
    const Installer::PanelSettings& _panel;
    const Installer::LabelSettings& _labels;
    const Installer::ButtonSettings& _buttons;
    // The name and description dropdowns have separate margins and expand spaces here, but they
    // share the active placeholder text in _titles.
    const Installer::InputDropdownSettings& _inputs;
    const Installer::DialogTitle& _titles;
};

} // namespace PVA::GUI
