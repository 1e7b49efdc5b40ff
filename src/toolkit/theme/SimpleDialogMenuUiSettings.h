/*
 * Serves the confirmation dialogs' look and texts to the menus. Sizes, fonts and colours come from
 * getters generated out of one macro table, while the texts depend on the dialog kind and are
 * searched for in the list of titles. The accessor owns none of its data: it refers to the
 * installer's four records and works out each result when asked. Getters are const and return by
 * value, so callers cannot change the records through them.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/SimpleDialogMenuSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

#include <string>
#include <vector>

namespace PVA::GUI {

// One row per getter: return type, name, and the expression it returns. Lengths, sizes and font
// sizes go through ThemeRules, whereas the panel colour, both fonts and MessageLineSpacing are
// returned as authored, so callers must not expect line spacing in the same terms as letter
// spacing. The two size getters for panel and button combine separate fields, width first; the
// panel's pairs the fixed width with the minimum height. The label colours are the STATE rows,
// because they depend on the interaction state.
#define PVA_SIMPLE_DIALOG_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                                         \
    GET(float, GetDialogPanelWidth, R::Px(_panel.WidthPx))                                                             \
    GET(float, GetDialogMinPanelHeight, R::Px(_panel.MinHeightPx))                                                     \
    GET(Core::Models::GSize, GetDialogMinPanelSize, R::Size(_panel.WidthPx, _panel.MinHeightPx))                       \
    GET(engine::Color, GetDialogPanelColor, _panel.Color)                                                              \
    GET(float, GetDialogPanelCornerRadius, R::Px(_panel.RoundedCornerRadiusMultiplierInBaseFour))                     \
    GET(float, GetDialogTitleWidth, R::Px(_labels.TitleWidthPx))                                                       \
    GET(float, GetDialogMinTitleHeight, R::Px(_labels.TitleMinHeightPx))                                               \
    GET(float, GetDialogTitleHeightPerTextLine, R::Px(_labels.TitleHeightPerTextLinePx))                               \
    GET(float, GetDialogTitleMarginTop, R::Px(_labels.TitleMarginTop))                                                 \
    GET(float, GetDialogTitleLetterSpacing, R::Px(_labels.TitleLetterSpacing))                                         \
    GET(float, GetDialogMessageWidth, R::Px(_labels.MessageWidthPx))                                                   \
    GET(float, GetDialogMinMessageHeight, R::Px(_labels.MessageMinHeightPx))                                           \
    GET(float, GetDialogMessageHeightPerTextLine, R::Px(_labels.MessageHeightPerTextLinePx))                           \
    GET(float, GetDialogMessageMarginBot, R::Px(_labels.MessageMarginBot))                                             \
    GET(float, GetDialogMessageLetterSpacing, R::Px(_labels.MessageLetterSpacing))                                     \
    GET(float, GetLabelSpacingVertical, R::Px(_labels.LabelSpacingVertical))                                           \
    GET(std::int32_t, GetDialogTitleFontSize, R::Font(_labels.TitleFontSize))                                          \
    GET(std::int32_t, GetDialogMessageFontSize, R::Font(_labels.MessageFontSize))                                      \
    GET(ThemeFont, GetDialogTitleFont, _labels.TitleFont)                                                              \
    GET(ThemeFont, GetDialogMessageFont, _labels.MessageFont)                                                          \
    GET(float, GetDialogMessageLineSpacing, _labels.MessageLineSpacing)                                                \
    STATE(engine::Color, GetDialogTitleColor, R::LabelColor(_labels.TitleColorSettings, state))                        \
    STATE(engine::Color, GetDialogMessageColor, R::LabelColor(_labels.MessageColorSettings, state))                    \
    GET(Core::Models::GSize, GetDialogButtonSize, R::Size(_buttons.WidthPx, _buttons.HeightPx))                        \
    GET(float, GetDialogButtonSpacing, R::Px(_buttons.HorizontalSpacing))                                              \
    GET(float, GetDialogButtonMarginBot, R::Px(_buttons.MarginBot))

// The confirmation dialogs' theme accessor, also the source of each dialog kind's texts.
class SimpleDialogMenuUiSettings : public Core::Controllers::Singleton<SimpleDialogMenuUiSettings> {
public:
    using Installer = SimpleDialogMenuSettingsInstaller;
    using R = ThemeRules;
    using DialogType = Core::States::SimpleDialogType;

    // The records must outlive this object.
    SimpleDialogMenuUiSettings(const Installer::PanelSettings& panel, const Installer::LabelSettings& labels,
                               const Installer::ButtonSettings& buttons,
                               const std::vector<Installer::SimpleDialogTitle>& simpleTitleSettings)
        : _panel(panel), _labels(labels), _buttons(buttons), _titles(simpleTitleSettings)
    {
    }

    // Expands each row into a one-line const member. GetDialogPanelWidth, for example, returns
    // R::Px(_panel.WidthPx), and GetDialogTitleColor takes the state that its expression passes to
    // R::LabelColor.
    PVA_SIMPLE_DIALOG_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    // The texts of the first entry of the dialog kind; a marker text names a kind without one.
    std::string GetDialogTitleText(DialogType type) const;
    // This and the two button texts fall back to the same marker, so the marker alone does not
    // tell which of the three was asked for.
    std::string GetDialogMessageText(DialogType type) const;
    std::string GetDialogAcceptButtonText(DialogType type) const;
    std::string GetDialogCancelButtonText(DialogType type) const;

private:
    // Shared search for the four text getters. The field argument names the string of the entry to
    // return, so a new text needs only a new member in SimpleDialogTitle and one more getter;
    // missing must be a valid C string, as it is turned into a std::string.
    std::string Text(DialogType type, std::string Installer::SimpleDialogTitle::*field, const char* missing) const;

    // These refer to members of the installer, which owns this object and destroys it first.
    // Holding references also means that the accessor cannot be assigned.
    const Installer::PanelSettings& _panel;
    const Installer::LabelSettings& _labels;
    const Installer::ButtonSettings& _buttons;
    // Searched from the front on each call, so the order of the authored entries matters when a
    // kind occurs twice.
    const std::vector<Installer::SimpleDialogTitle>& _titles;
};

} // namespace PVA::GUI
