/*
 * Switches the navigation drawer between closed and open. Each request goes through SetState,
 * which picks a state object, updates the rows, enters the state through the base controller and
 * finally notifies listeners. The open state gets a callback into the same SetState, so a tap that
 * closes the drawer takes the same path as Toggle.
 */
#include "shell/states/NavigationDrawerStateController.h"

#include "shell/drawer/NavigationDrawerController.h"
#include "shell/states/NavigationDrawerState.h"
#include "shell/states/NavigationDrawerViewSettingsState.h"

#include <memory>

namespace PVA::GUI {

NavigationDrawerStateController::NavigationDrawerStateController(NavigationDrawerView* view, NavigationDrawerController* rows)
    : view_(view), rows_(rows)
{
    // Runs in the body because SetState reads view_ and rows_, which are set by now.
    SetState(NavigationDrawerStateType::Default);
}

void NavigationDrawerStateController::SetState(NavigationDrawerStateType type, const std::any& args)
{
    // A number cast to the enum that matches neither state is dropped before rows or listeners
    // hear of it.
    if (type != NavigationDrawerStateType::Default && type != NavigationDrawerStateType::ViewSettings) {
        return;
    }
    std::unique_ptr<Core::States::IState> state;
    if (type == NavigationDrawerStateType::ViewSettings && view_) {
        state = std::make_unique<NavigationDrawerViewSettingsState>(*view_, [this] { SetState(NavigationDrawerStateType::Default); });
    } else {
        state = std::make_unique<NavigationDrawerState>(type);
    }
    // The rows exist before the panel slides in and are gone before it slides out.
    if (rows_) {
        rows_->UpdateNavigationPanel(type);
    }
    StateController::SetState(std::move(state), args);
    onStateChanged_.Execute(type);
}

NavigationDrawerStateType NavigationDrawerStateController::CurrentType() const
{
    // Cast to the shared typed base, since two unrelated classes serve as drawer states.
    const auto* state = dynamic_cast<const Core::States::TypedState<NavigationDrawerStateType>*>(StateController::CurrentState());
    return state ? state->StateType() : NavigationDrawerStateType::Default;
}

void NavigationDrawerStateController::Toggle()
{
    SetState(CurrentType() == NavigationDrawerStateType::Default ? NavigationDrawerStateType::ViewSettings
                                                                 : NavigationDrawerStateType::Default);
}

} // namespace PVA::GUI
