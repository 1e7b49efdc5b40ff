#include "foundation/states/StateController.h"

#include <utility>

namespace PVA::Core::Controllers {

void StateController::Tick()
{
    machine_.UpdateCurrent();
    Update();
}

void StateController::Dispose() { machine_.DisposeCurrent(); }

void StateController::SetState(std::unique_ptr<States::IState> nextState, const std::any& args)
{
    machine_.SetState(std::move(nextState), args);
}

} // namespace PVA::Core::Controllers
