#pragma once

#include "foundation/account/UserPrivileges.h"
#include "foundation/controllers/Singleton.h"

#include <functional>
#include <string>

namespace Pavox::Network::Proto {
class TcpMessage_UserConfiguration;
} // namespace Pavox::Network::Proto

namespace PVA::Core {
class IFadeTimeSetting;
} // namespace PVA::Core

namespace PVA::User {

// The signed-in account: whether the desktop authorised it, its grants and whether it
// administers. Instance() is the last one constructed. Until the first answer nothing is granted.
class UserAccountData : public Core::Controllers::Singleton<UserAccountData> {
public:
    using UserConfiguration = Pavox::Network::Proto::TcpMessage_UserConfiguration;
    // Sets power saving's inactivity time, in seconds.
    using InactivityDurationSetter = std::function<void(float seconds)>;

    static constexpr const char* AdministrationKey = "MenuItemAdministrationIsVisible";
    static constexpr const char* ScreenFadeOutDelayKey = "ScreenFadeOutDelay";
    // Power saving starts this long after the screen has dimmed.
    static constexpr float InactivityAfterFadeSeconds = 10.0f;

    // Either may be absent; what it would receive is then dropped.
    UserAccountData(Core::IFadeTimeSetting* settingsMenu, InactivityDurationSetter setInactivityDuration);

    bool IsAuthorized = false;
    UserPrivileges Privileges;
    bool MenuItemAdministrationIsVisible = false;

    // Drops the account-wide grants and the authorisation; the widgets' grants stay.
    void Clear();
    void ResetUserConfigToDefault();
    // The desktop's answer, after its Permissions were added as global grants. A missing or
    // unauthorised answer leaves no rights at all.
    void ParseUserConfiguration(const UserConfiguration* permissionsConfig);

    // False for no value, an empty text and (any case, blanks ignored) "false", "0", "no", "off".
    static bool ReadsAsTrue(const std::string* value);

private:
    Core::IFadeTimeSetting* settingsMenu_;
    InactivityDurationSetter setInactivityDuration_;
};

} // namespace PVA::User
