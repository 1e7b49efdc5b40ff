#include "editor/states/ViewStateController.h"

#include "editor/states/ViewDefaultState.h"

#include <memory>

namespace PVA::Core {

void ViewStateController::SetState(States::ViewStateType stateType, const std::any& args)
{
    std::unique_ptr<States::IState> state;
    switch (stateType) {
    case States::ViewStateType::Disconnected:
        state = std::make_unique<States::ViewDisconnectedState>(bars_);
        break;
    case States::ViewStateType::Default:
        state = std::make_unique<States::ViewDefaultState>();
        break;
    case States::ViewStateType::SettingsWindow:
        break;
    }
    SetState(std::move(state), args);
}

void ViewStateController::Initialize() { SetState(States::ViewStateType::Default); }

} // namespace PVA::Core
