/*
 * Shows the list of Wi-Fi hosts and hands the record of the picked one to the controller. Entering
 * starts no connection by itself; that waits for the list's callback.
 */
#pragma once

#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/states/NetworkConnectionMenuState.h"

namespace PVA::GUI {

// The Wi-Fi list on its own: a pick connects.
class NetworkConnectionMenuWifiState final : public NetworkConnectionMenuState {
public:
    explicit NetworkConnectionMenuWifiState(NetworkConnectionMenuController& menu)
        : NetworkConnectionMenuState(Network::NetworkConnectionMenuStateType::Wifi, menu)
    {
    }
    void OnStateEnter(const std::any&) override
    {
        auto& view = menu_.View();
        view.Show();
        view.EnableConnectionView(StateType());
        // The record is passed through unchanged. The controller is held by reference and must
        // outlive the callback.
        view.SubscribeToWifiConnect([&menu = menu_](const Network::ConnectionHostData& record) { menu.ConnectWifi(record); });
        NetworkConnectionMenuController::ConnectionTypeStep("WiFi");
        NetworkConnectionMenuController::TabTitleStep(StateType());
    }
};

} // namespace PVA::GUI
