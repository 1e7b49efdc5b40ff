/*
 * Passes control on to another state as soon as it is entered, and shows nothing itself.
 */
#pragma once

#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/states/NetworkConnectionMenuState.h"

namespace PVA::GUI {

// Goes straight on to the Connections screen.
class NetworkConnectionMenuOnboardingState final : public NetworkConnectionMenuState {
public:
    explicit NetworkConnectionMenuOnboardingState(NetworkConnectionMenuController& menu)
        : NetworkConnectionMenuState(Network::NetworkConnectionMenuStateType::Onboarding, menu)
    {
    }
    // Changes state from inside the enter call, so SetState is re-entered when it was what led
    // here.
    void OnStateEnter(const std::any&) override { menu_.SetState(Network::NetworkConnectionMenuStateType::Connections); }
};

} // namespace PVA::GUI
