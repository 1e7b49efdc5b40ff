/*
 * Turns the desktop's configuration answer into the account's state. ParseUserConfiguration either
 * wipes all rights or sets the authorisation, reads the administration flag and passes the screen
 * fade delay on to the settings menu and to power saving. Global grants for the same answer are
 * already in Privileges when it runs, so the authorised path must not clear them.
 */
#include "foundation/account/UserAccountData.h"

#include "foundation/settings/IFadeTimeSetting.h"

#include "TcpMessage.pb.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

namespace PVA::User {
namespace {

using KeyValuePair = Pavox::Network::Proto::TcpMessage_UserConfigurationKeyValuePair;

// The value of the first pair with the key; later pairs with the same key do not count.
const std::string* FirstValue(const UserAccountData::UserConfiguration& config, std::string_view key)
{
    for (const KeyValuePair& pair : config.configs()) {
        if (pair.key() == key) {
            // A first pair without a value ends the search as well, and reads like a missing key.
            return pair.has_value() ? &pair.value() : nullptr;
        }
    }
    return nullptr;
}

std::string TrimmedLower(const std::string& text)
{
    // The character is taken as unsigned because std::isspace is undefined for negative values,
    // which non-ASCII bytes can be where char is signed; tolower below needs the same.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // For a text of blanks only, first is the end and last is the beginning, so the check avoids
    // building a string from a reversed range.
    std::string result = first < last ? std::string(first, last) : std::string();
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

} // namespace

UserAccountData::UserAccountData(Core::IFadeTimeSetting* settingsMenu, InactivityDurationSetter setInactivityDuration)
    : settingsMenu_(settingsMenu), setInactivityDuration_(std::move(setInactivityDuration))
{
}

void UserAccountData::Clear()
{
    Privileges.ClearGlobal();
    ResetUserConfigToDefault();
}

void UserAccountData::ResetUserConfigToDefault()
{
    IsAuthorized = false;
    MenuItemAdministrationIsVisible = false;
}

bool UserAccountData::ReadsAsTrue(const std::string* value)
{
    if (value == nullptr) {
        return false;
    }
    static constexpr std::array<std::string_view, 5> Falsy{"", "false", "0", "no", "off"};
    const std::string text = TrimmedLower(*value);
    // Whatever is not on the list counts as true: " Off " becomes "off" and is false, while "2" or
    // "enabled" is true.
    return std::find(Falsy.begin(), Falsy.end(), text) == Falsy.end();
}

void UserAccountData::ParseUserConfiguration(const UserConfiguration* permissionsConfig)
{
    if (permissionsConfig == nullptr || !permissionsConfig->isauthorized()) {
        // Rights granted to an earlier sign-in must not outlive it.
        Clear();
        // Clear leaves the widgets' grants in place, so they are dropped separately here; this
        // also marks them as deprecated.
        Privileges.ClearWidgets();
        return;
    }
    IsAuthorized = true;
    MenuItemAdministrationIsVisible = ReadsAsTrue(FirstValue(*permissionsConfig, AdministrationKey));

    const std::string* fadeDelay = FirstValue(*permissionsConfig, ScreenFadeOutDelayKey);
    // Without a delay in the answer, the fade and inactivity times set earlier stay in force.
    if (fadeDelay == nullptr) {
        return;
    }
    if (settingsMenu_ != nullptr) {
        settingsMenu_->OnFadeTimeSet(*fadeDelay);
    }
    // The menu receives the raw text, but power saving needs a number, so a text that ParseSeconds
    // cannot read leaves the inactivity time unchanged. A delay of 30 seconds sets it to 40.
    if (const std::optional<float> seconds = Core::IFadeTimeSetting::ParseSeconds(*fadeDelay); seconds && setInactivityDuration_) {
        setInactivityDuration_(*seconds + InactivityAfterFadeSeconds);
    }
}

} // namespace PVA::User
