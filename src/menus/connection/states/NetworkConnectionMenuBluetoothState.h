/*
 * Shows the Bluetooth panel, reports the choice and starts the connection, all within the one call
 * that enters the state. Nothing waits for the user here, so no callback is subscribed.
 */
#pragma once

#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/states/NetworkConnectionMenuState.h"

namespace PVA::GUI {

// Bluetooth on its own: entering starts the connection at once and closes the screen.
class NetworkConnectionMenuBluetoothState final : public NetworkConnectionMenuState {
public:
    explicit NetworkConnectionMenuBluetoothState(NetworkConnectionMenuController& menu)
        : NetworkConnectionMenuState(Network::NetworkConnectionMenuStateType::Bluetooth, menu)
    {
    }
    void OnStateEnter(const std::any&) override
    {
        menu_.View().Show();
        menu_.View().EnableConnectionView(StateType());
        NetworkConnectionMenuController::ConnectionTypeStep("Bluetooth");
        NetworkConnectionMenuController::TabTitleStep(StateType());
        // Comes last because it starts the connection: the panel and both reported steps are
        // already in place by then.
        menu_.ConnectBluetooth();
    }
};

} // namespace PVA::GUI
