/*
 * Converts the connection screen's authored sizes to pixels at each call, so no pixel value is
 * stored, and hands out the onboarding and Wi-Fi title records as they are.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/NetworkConnectionMenuSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

// The connection screen's sizes in pixels (the authored units times the display density) and its
// texts. The records must outlive it.
class NetworkConnectionMenuUiSettings : public Core::Controllers::Singleton<NetworkConnectionMenuUiSettings> {
public:
    using Installer = NetworkConnectionMenuSettingsInstaller;
    // Keeps references, not copies: a temporary passed here would leave the getters reading a
    // destroyed record.
    NetworkConnectionMenuUiSettings(const Installer::OnboardingViewSettings& onboarding, const Installer::ConnectionsViewSettings& connections,
                                    const Installer::WifiConnectionTitleSettings& wifiTitle)
        : onboarding_(onboarding), connections_(connections), wifiTitle_(wifiTitle)
    {
    }

    float GetConnectionMenuItemHeight() const { return ThemeRules::Px(connections_.ConnectionMenuItemHeight); }
    float GetConnectionMenuWifiMenuItemHeight() const { return ThemeRules::Px(connections_.WifiMenuItemHeight); }
    float GetConnectionMenuWifiConnectPanelMinYPos() const { return ThemeRules::Px(connections_.WifiConnectPanelMinYPos); }
    float GetConnectionMenuWifiConnectPanelMaxYPos() const { return ThemeRules::Px(connections_.WifiConnectPanelMaxYPos); }
    // Nothing in this record is converted. The screen's builder passes its font sizes through
    // ThemeRules::Font itself.
    const Installer::OnboardingViewSettings& Onboarding() const { return onboarding_; }
    const Installer::WifiConnectionTitleSettings& WifiTitle() const { return wifiTitle_; }

private:
    // As references, these show later changes to the records at the next getter call, and they
    // cannot be pointed at other records.
    const Installer::OnboardingViewSettings& onboarding_;
    const Installer::ConnectionsViewSettings& connections_;
    const Installer::WifiConnectionTitleSettings& wifiTitle_;
};

} // namespace PVA::GUI
