/*
 * Looks up a dialog kind's texts in the authored list, with one shared search behind the four
 * public getters.
 */
#include "toolkit/theme/SimpleDialogMenuUiSettings.h"

namespace PVA::GUI {
namespace {

// Returned in place of a text when the kind has no entry, so the gap shows up in the dialog
// itself. The message and both button texts share NoText.
constexpr const char* NoTitle = "GetDialogTitleText -> null!";
constexpr const char* NoText = "GetDialogMessageText -> null!";

} // namespace

std::string SimpleDialogMenuUiSettings::Text(DialogType type, std::string Installer::SimpleDialogTitle::*field,
                                             const char* missing) const
{
    const auto* entry = R::First(_titles, [type](const auto& title) { return title.Type == type; });
    // The member pointer selects which string is copied out. An entry whose text is empty gives an
    // empty string, not the marker.
    return entry ? entry->*field : std::string(missing);
}

std::string SimpleDialogMenuUiSettings::GetDialogTitleText(DialogType type) const
{
    return Text(type, &Installer::SimpleDialogTitle::TitleText, NoTitle);
}

std::string SimpleDialogMenuUiSettings::GetDialogMessageText(DialogType type) const
{
    return Text(type, &Installer::SimpleDialogTitle::MessageText, NoText);
}

std::string SimpleDialogMenuUiSettings::GetDialogAcceptButtonText(DialogType type) const
{
    return Text(type, &Installer::SimpleDialogTitle::AcceptText, NoText);
}

std::string SimpleDialogMenuUiSettings::GetDialogCancelButtonText(DialogType type) const
{
    return Text(type, &Installer::SimpleDialogTitle::CancelText, NoText);
}

} // namespace PVA::GUI
