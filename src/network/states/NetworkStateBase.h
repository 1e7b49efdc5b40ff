#pragma once

#include "foundation/states/TypedState.h"

namespace PVA::Network {

// Base of the network client's states: app-level, no per-frame work, nothing on exit.
template <class TStateType>
class NetworkStateBase : public Core::States::TypedState<TStateType> {
public:
    Core::States::StateEntityType StateEntityType() const override { return Core::States::StateEntityType::Application; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override {}
    void OnStateExit() override {}
    void Dispose() override {}

protected:
    explicit NetworkStateBase(TStateType type) : Core::States::TypedState<TStateType>(type) {}
};

} // namespace PVA::Network
