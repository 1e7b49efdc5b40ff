#pragma once

#include "foundation/states/TypedState.h"
#include "link/connection/NetworkConnectionType.h"

namespace PVA::Network {

// One connection type the user chose. Only the Default state acts on enter; the others leave the
// work to NetworkConnectionController, which hears the switch.
class NetworkConnectionState : public Core::States::TypedState<NetworkCore::NetworkConnectionType> {
public:
    explicit NetworkConnectionState(NetworkCore::NetworkConnectionType type) : TypedState(type) {}

    NetworkCore::NetworkConnectionType NetworkConnectionType() const { return StateType(); }
    Core::States::StateEntityType StateEntityType() const override { return Core::States::StateEntityType::Application; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

} // namespace PVA::Network
