#pragma once

#include "foundation/states/TypedState.h"
#include "network/states/NetworkStateType.h"

namespace PVA::Network {

// One network state of the app; Default and Initializing do nothing, the others act on enter.
class NetworkState : public Core::States::TypedState<NetworkStateType> {
public:
    explicit NetworkState(NetworkStateType type) : TypedState(type) {}

    Core::States::StateEntityType StateEntityType() const override { return Core::States::StateEntityType::Application; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

} // namespace PVA::Network
