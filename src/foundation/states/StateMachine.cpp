/*
 * Switches, ticks and disposes the current state while keeping replaced states alive as long as a
 * call into them may still be on the stack. Each of the three operations opens a Busy scope, and
 * nested calls raise the shared depth. Leaving the outermost scope destroys what SetState parked
 * in retired_.
 */
#include "foundation/states/StateMachine.h"

#include <utility>

namespace PVA::Core::States {

class StateMachine::Busy {
public:
    explicit Busy(StateMachine& machine) : machine_(machine) { ++machine_.busyDepth_; }
    ~Busy()
    {
        // A switch made inside OnUpdate runs at depth 2 and drops to 1 here, so the list is
        // cleared when UpdateCurrent itself ends. Unwinding from an exception takes this path too.
        if (--machine_.busyDepth_ == 0) {
            machine_.retired_.clear();
        }
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    StateMachine& machine_;
};

void StateMachine::SetState(std::unique_ptr<IState> next, const std::any& args)
{
    Busy busy(*this);
    if (current_) {
        current_->OnStateExit();
        current_->Dispose();
    }
    // The replaced previous state may still be running further up this machine's stack.
    if (previous_) {
        retired_.push_back(std::move(previous_));
    }
    // Both fields are set before the enter call, so OnStateEnter already sees itself as current
    // and the exited state as previous.
    previous_ = std::move(current_);
    current_ = std::move(next);
    if (current_) {
        current_->OnStateEnter(args);
    }
}

void StateMachine::UpdateCurrent()
{
    Busy busy(*this);
    if (current_) {
        current_->OnUpdate();
    }
}

void StateMachine::DisposeCurrent()
{
    Busy busy(*this);
    if (current_) {
        current_->OnStateExit();
        if (current_) {
            current_->Dispose();
        }
    }
}

} // namespace PVA::Core::States
