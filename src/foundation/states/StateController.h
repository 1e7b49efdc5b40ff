#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"
#include "foundation/states/IState.h"
#include "foundation/states/StateMachine.h"

#include <any>
#include <memory>

namespace PVA::Core::Controllers {

// Base of the app's state machines, bound in the container with its tick, initialise and dispose
// hooks. Subclasses add a switch by state kind that builds the state and calls SetState.
class StateController : public engine::ITickable, public engine::IInitializable, public engine::IDisposable {
public:
    StateController() = default;

    // Once per frame: the current state's OnUpdate, then Update().
    void Tick() override;
    void Initialize() override {}
    // Exits, then disposes, the current state; it stays current.
    void Dispose() override;

    void SetState(std::unique_ptr<States::IState> nextState, const std::any& args = {});
    States::IState* CurrentState() const { return machine_.CurrentState(); }
    States::IState* PreviousState() const { return machine_.PreviousState(); }

protected:
    // Per-frame hook for machines that poll something.
    virtual void Update() {}

private:
    States::StateMachine machine_;
};

} // namespace PVA::Core::Controllers
