/*
 * Gives the connection screen its sizes through generated getters that scale authored lengths on
 * each read, and hands out the onboarding and Wi-Fi title records untouched. The object owns
 * nothing: it keeps references to the installer's records, so the installer has to live longer.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/NetworkConnectionMenuSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

// One entry per getter: return type, method name and the expression it returns. The macro pair is
// passed in, so the list itself does not fix how a getter is written. With a display density of 2,
// an authored item height of 40 reads as 80.
#define PVA_NETWORK_CONNECTION_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                                    \
    GET(float, GetConnectionMenuItemHeight, R::Px(connections_.ConnectionMenuItemHeight))                              \
    GET(float, GetConnectionMenuWifiMenuItemHeight, R::Px(connections_.WifiMenuItemHeight))                            \
    GET(float, GetConnectionMenuWifiConnectPanelMinYPos, R::Px(connections_.WifiConnectPanelMinYPos))                  \
    GET(float, GetConnectionMenuWifiConnectPanelMaxYPos, R::Px(connections_.WifiConnectPanelMaxYPos))

// The connection screen's sizes in pixels (the authored units times the display density); the
// onboarding view and the Wi-Fi panel read their records as authored.
class NetworkConnectionMenuUiSettings : public Core::Controllers::Singleton<NetworkConnectionMenuUiSettings> {
public:
    using Installer = NetworkConnectionMenuSettingsInstaller;
    using R = ThemeRules;

    // The records must outlive this object.
    NetworkConnectionMenuUiSettings(const Installer::OnboardingViewSettings& onboarding,
                                    const Installer::ConnectionsViewSettings& connections,
                                    const Installer::WifiConnectionTitleSettings& wifiTitle)
        : onboarding_(onboarding), connections_(connections), wifiTitle_(wifiTitle)
    {
    }

    PVA_NETWORK_CONNECTION_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    const Installer::OnboardingViewSettings& Onboarding() const { return onboarding_; }
    const Installer::WifiConnectionTitleSettings& WifiTitle() const { return wifiTitle_; }

private:
    // Reference members must be bound in the constructor and cannot be reseated afterwards.
    const Installer::OnboardingViewSettings& onboarding_;
    const Installer::ConnectionsViewSettings& connections_;
    const Installer::WifiConnectionTitleSettings& wifiTitle_;
};

} // namespace PVA::GUI
