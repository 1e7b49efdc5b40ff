#include "shell/states/NavigationDrawerStateController.h"

#include "shell/states/NavigationDrawerState.h"

#include <memory>

namespace PVA::GUI {

NavigationDrawerStateController::NavigationDrawerStateController() { SetState(NavigationDrawerStateType::Default); }

void NavigationDrawerStateController::SetState(NavigationDrawerStateType type, const std::any& args)
{
    if (type != NavigationDrawerStateType::Default && type != NavigationDrawerStateType::ViewSettings) {
        return;
    }
    StateController::SetState(std::make_unique<NavigationDrawerState>(type), args);
    onStateChanged_.Execute(type);
}

NavigationDrawerStateType NavigationDrawerStateController::CurrentType() const
{
    const auto* state = dynamic_cast<const NavigationDrawerState*>(StateController::CurrentState());
    return state ? state->StateType() : NavigationDrawerStateType::Default;
}

void NavigationDrawerStateController::Toggle()
{
    SetState(CurrentType() == NavigationDrawerStateType::Default ? NavigationDrawerStateType::ViewSettings
                                                                 : NavigationDrawerStateType::Default);
}

} // namespace PVA::GUI
