#pragma once

#include "network/INetworkConnectionMenu.h"
#include "network/states/NetworkState.h"

namespace PVA::Network {

// A network state whose enter only moves the connection screen: SelectConnection opens it
// (Onboarding), Connected closes it (Default).
class NetworkMenuState final : public NetworkState {
public:
    NetworkMenuState(NetworkStateType type, NetworkConnectionMenuStateType menu) : NetworkState(type), menu_(menu) {}
    void OnStateEnter(const std::any& /*args*/) override { INetworkConnectionMenu::Request(menu_); }

private:
    NetworkConnectionMenuStateType menu_;
};

} // namespace PVA::Network
