#pragma once

#include "engine/container/Factory.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/states/TypedState.h"

#include <any>
#include <memory>

namespace PVA::Core::States {

// Base of the landscape and portrait states. Entered with the state it replaces as argument
// (a const AppOrientationState*), it announces the change; entered without one it stays silent.
class AppOrientationState : public TypedState<ApplicationOrientation> {
public:
    using Factory = engine::Factory<ApplicationOrientation, AppOrientationState>;
    class CustomFactory;

    ApplicationOrientation ApplicationOrientationStateType() const { return StateType(); }
    ::PVA::Core::States::StateEntityType StateEntityType() const override
    {
        return ::PVA::Core::States::StateEntityType::Application;
    }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override {}
    void Dispose() override {}

protected:
    explicit AppOrientationState(ApplicationOrientation orientation) : TypedState(orientation) {}
};

// P builds the portrait state, every other value the landscape state.
class AppOrientationState::CustomFactory : public engine::IFactory<ApplicationOrientation, AppOrientationState> {
public:
    std::unique_ptr<AppOrientationState> Create(ApplicationOrientation orientation) override;
};

} // namespace PVA::Core::States
