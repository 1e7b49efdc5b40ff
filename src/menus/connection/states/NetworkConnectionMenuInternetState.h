/*
 * Shows the code panel and passes the connection data it yields to the controller. Entering only
 * prepares the panel; the connection starts later, when the panel calls back.
 */
#pragma once

#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/states/NetworkConnectionMenuState.h"

namespace PVA::GUI {

// The code panel on its own: a full code connects through the relay.
class NetworkConnectionMenuInternetState final : public NetworkConnectionMenuState {
public:
    explicit NetworkConnectionMenuInternetState(NetworkConnectionMenuController& menu)
        : NetworkConnectionMenuState(Network::NetworkConnectionMenuStateType::Internet, menu)
    {
    }
    void OnStateEnter(const std::any&) override
    {
        auto& view = menu_.View();
        view.Show();
        view.EnableConnectionView(StateType());
        // Subscribed on every entry. The lambda refers to the controller, which therefore has to
        // outlive the view's callback.
        view.SubscribeToInternetConnect([&menu = menu_](const NetworkCore::ConnectionData& data) { menu.ConnectInternet(data); });
        NetworkConnectionMenuController::ConnectionTypeStep("Internet");
        NetworkConnectionMenuController::TabTitleStep(StateType());
    }
};

} // namespace PVA::GUI
