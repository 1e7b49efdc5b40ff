/*
 * Hides the connection screen, after first telling its view that no particular connection type is
 * chosen.
 */
#pragma once

#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/states/NetworkConnectionMenuState.h"

namespace PVA::GUI {

// The screen hidden.
class NetworkConnectionMenuDefault final : public NetworkConnectionMenuState {
public:
    explicit NetworkConnectionMenuDefault(NetworkConnectionMenuController& menu)
        : NetworkConnectionMenuState(Network::NetworkConnectionMenuStateType::Default, menu)
    {
    }
    void OnStateEnter(const std::any&) override
    {
        // Runs before Hide, so the panels are switched to the default type while the screen is
        // still up.
        menu_.View().EnableConnectionView(StateType());
        menu_.View().Hide();
    }
};

} // namespace PVA::GUI
