/*
 * Keeps one dropdown state current, built by the maker registered for its type. Each switch goes
 * through the base controller and is then announced, while a reload reuses the state object. An
 * app mode change returns the layer to Default.
 */
#include "shell/states/DropdownMenuStateController.h"

#include "foundation/app/AppModeStateController.h"

#include <utility>

namespace PVA::GUI {

DropdownMenuStateController::DropdownMenuStateController()
{
    AddState(DropdownMenuStateType::Default, [] { return std::make_unique<DropdownMenuDefaultState>(); });
    SetState(DropdownMenuStateType::Default);
}

// A later maker for the same type replaces the earlier one; a state already current is not
// rebuilt.
void DropdownMenuStateController::AddState(DropdownMenuStateType type, StateMaker maker) { makers_[type] = std::move(maker); }

void DropdownMenuStateController::SetState(DropdownMenuStateType type, const std::any& args)
{
    const auto maker = makers_.find(type);
    // Without a maker the base is given a null state, and the requested type is still announced
    // below.
    StateController::SetState(maker == makers_.end() ? nullptr : maker->second(), args);
    onStateChanged_.Execute(type);
}

DropdownMenuState* DropdownMenuStateController::CurrentState() const
{
    return dynamic_cast<DropdownMenuState*>(StateController::CurrentState());
}

DropdownMenuStateType DropdownMenuStateController::CurrentType() const
{
    const auto* state = CurrentState();
    return state ? state->StateType() : DropdownMenuStateType::Default;
}

void DropdownMenuStateController::ReloadCurrentState()
{
    if (auto* state = CurrentState()) {
        // Held in a local copy taken before the exit, so the entry gets the arguments as they were
        // while the menu was open. No change is announced, as the type stays the same.
        const std::any args = state->ReloadArgs();
        state->OnStateExit();
        state->OnStateEnter(args);
    }
}

void DropdownMenuStateController::Initialize()
{
    if (auto* appMode = Core::Controllers::AppModeStateController::Instance()) {
        appMode_ = appMode->OnStateChanged().Subscribe([this](const auto&) { SetState(DropdownMenuStateType::Default); });
    }
}

void DropdownMenuStateController::Dispose()
{
    // Unsubscribed before the base is disposed, so a mode change cannot enter a new state
    // afterwards.
    appMode_.Dispose();
    StateController::Dispose();
}

} // namespace PVA::GUI
