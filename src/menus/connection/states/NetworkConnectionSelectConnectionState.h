/*
 * Shows the chooser and brings the surroundings to rest: the screen bar is set and a running
 * network preloader is stopped. It subscribes to nothing, so picks made in the chooser don't pass
 * through this state.
 */
#pragma once

#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/states/NetworkConnectionMenuState.h"
#include "network/NetworkController.h"

namespace PVA::GUI {

// The chooser of a connection type.
class NetworkConnectionSelectConnectionState final : public NetworkConnectionMenuState {
public:
    explicit NetworkConnectionSelectConnectionState(NetworkConnectionMenuController& menu)
        : NetworkConnectionMenuState(Network::NetworkConnectionMenuStateType::SelectConnection, menu)
    {
    }
    void OnStateEnter(const std::any&) override
    {
        menu_.View().Show();
        menu_.View().EnableConnectionView(StateType());
        NetworkConnectionMenuController::ConnectionScreenBar();
        // The network controller may be absent, in which case there is no preloader to stop.
        if (auto* network = Network::NetworkController::Instance()) {
            network->StopNetworkPreloader();
        }
        NetworkConnectionMenuController::ConnectionTypeStep("Default");
    }
};

} // namespace PVA::GUI
