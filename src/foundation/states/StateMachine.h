#pragma once

#include "foundation/states/IState.h"

#include <any>
#include <memory>
#include <vector>

namespace PVA::Core::States {

// The switching contract every state machine shares. It owns the current state and the previous
// one (exited and disposed, kept readable until the next switch replaces it). States replaced while
// a switch, tick or dispose of this machine is still running are destroyed only when the outermost
// one returns, so a state may switch its machine from inside its own OnStateEnter or OnUpdate.
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Exit and dispose the current state, remember it as previous, make next current, enter it.
    // An error leaves at once; the fields keep what the steps before it set.
    void SetState(std::unique_ptr<IState> next, const std::any& args);
    // The current state's OnUpdate, when there is one.
    void UpdateCurrent();
    // The current state's exit and then, when it is still current, its dispose; fields unchanged.
    void DisposeCurrent();

    IState* CurrentState() const { return current_.get(); }
    IState* PreviousState() const { return previous_.get(); }

private:
    class Busy;

    std::unique_ptr<IState> current_;
    std::unique_ptr<IState> previous_;
    std::vector<std::unique_ptr<IState>> retired_;
    int busyDepth_ = 0;
};

} // namespace PVA::Core::States
