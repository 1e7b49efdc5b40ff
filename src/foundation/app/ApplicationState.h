#pragma once

#include "engine/container/Factory.h"
#include "engine/container/Inject.h"
#include "foundation/events/catalogue/ApplicationStateType.h"
#include "foundation/states/TypedState.h"

#include <any>

namespace engine {
class Container;
} // namespace engine

namespace PVA::Core::States {

// Base of the app-lifecycle states; the kind is fixed at construction.
class ApplicationState : public TypedState<ApplicationStateType> {
public:
    using Factory = engine::Factory<ApplicationStateType, ApplicationState>;
    class CustomFactory;

    ApplicationStateType GetApplicationStateType() const { return StateType(); }
    ::PVA::Core::States::StateEntityType StateEntityType() const override
    {
        return ::PVA::Core::States::StateEntityType::Application;
    }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override {}
    void OnStateExit() override {}
    void Dispose() override {}

protected:
    explicit ApplicationState(ApplicationStateType stateType) : TypedState(stateType) {}
};

// Builds the state of each kind through the container; unknown kinds get the Default state.
class ApplicationState::CustomFactory : public engine::IFactory<ApplicationStateType, ApplicationState> {
public:
    using Inject = engine::Inject<engine::Container&>;
    explicit CustomFactory(engine::Container& container) : container_(container) {}

    std::unique_ptr<ApplicationState> Create(ApplicationStateType stateType) override;

private:
    engine::Container& container_;
};

} // namespace PVA::Core::States
