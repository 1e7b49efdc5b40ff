#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/states/IState.h"
#include "foundation/states/StateMachine.h"

#include <any>
#include <memory>
#include <utility>

namespace PVA::Core::Controllers {

// A state machine that is also reachable as Singleton<T>::Instance(). Unlike StateController its
// SetState may be overridden and its tick has no Update hook.
template <class T>
class SingletonStateController : public Singleton<T>,
                                 public engine::ITickable,
                                 public engine::IInitializable,
                                 public engine::IDisposable {
public:
    void Tick() override { machine_.UpdateCurrent(); }
    void Initialize() override {}
    void Dispose() override { machine_.DisposeCurrent(); }

    virtual void SetState(std::unique_ptr<States::IState> nextState, const std::any& args = {})
    {
        machine_.SetState(std::move(nextState), args);
    }
    States::IState* CurrentState() const { return machine_.CurrentState(); }
    States::IState* PreviousState() const { return machine_.PreviousState(); }

private:
    // Built only as T's base, like Singleton<T>.
    friend T;
    SingletonStateController() = default;

    States::StateMachine machine_;
};

} // namespace PVA::Core::Controllers
