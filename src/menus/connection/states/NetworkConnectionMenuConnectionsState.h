/*
 * Shows the panels for all connection types and routes their switches to the controller, which
 * decides on the change of state. Entering also closes the navigation drawer and stops the network
 * preloader where those exist; leaving puts the panels back to the default type.
 */
#pragma once

#include "menus/connection/NetworkConnectionConnectionsView.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/states/NetworkConnectionMenuState.h"
#include "network/NetworkController.h"
#include "shell/INavigationDrawer.h"

namespace PVA::GUI {

// The main screen: the Wi-Fi, Internet and Bluetooth panels; switching one on picks its type.
class NetworkConnectionMenuConnectionsState final : public NetworkConnectionMenuState {
public:
    // The panels' view is looked up once, here, so it has to be part of the menu view before this
    // state is made.
    explicit NetworkConnectionMenuConnectionsState(NetworkConnectionMenuController& menu)
        : NetworkConnectionMenuState(Network::NetworkConnectionMenuStateType::Connections, menu),
          connections_(menu.View().FindView<NetworkConnectionConnectionsView>())
    {
    }
    void OnStateEnter(const std::any&) override
    {
        menu_.View().Show();
        menu_.View().EnableConnectionView(StateType());
        if (connections_) {
            // The callback holds the controller by reference, not this state, so the controller
            // must outlive the subscription.
            connections_->SubscribeToConnectionTypeChange(
                [&menu = menu_](NetworkConnectionTypePanelView* view, InteractableComponentStateType state) { menu.OnTryChangeConnection(view, state); });
        }
        if (auto* drawer = INavigationDrawer::Instance()) {
            drawer->CloseDrawer();
        }
        NetworkConnectionMenuController::ConnectionScreenBar();
        if (auto* network = Network::NetworkController::Instance()) {
            network->StopNetworkPreloader();
        }
        NetworkConnectionMenuController::ConnectionTypeStep("Default");
    }
    void OnStateExit() override
    {
        if (connections_) {
            connections_->EnableConnection(Network::NetworkConnectionMenuStateType::Default, InteractableComponentStateType::Active);
        }
    }

private:
    // Null when the menu view has no such view; entering and leaving then skip the panels.
    NetworkConnectionConnectionsView* connections_;
};

} // namespace PVA::GUI
