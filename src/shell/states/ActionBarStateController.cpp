/*
 * Switches the action bar between its types and remembers one step back. SetState resolves Default
 * by the app mode, stamps the arguments with the type to return to, saves a copy of the outgoing
 * state, then enters a new state, which redraws the bar. Reverting runs through SetState too, so
 * the state it leaves becomes the next one to revert to: WidgetEditor, Search, revert gives
 * WidgetEditor with Search saved.
 */
#include "shell/states/ActionBarStateController.h"

#include "foundation/app/AppModeStateController.h"

#include <optional>

namespace PVA::GUI {
namespace {

std::optional<Core::States::AppModeType> CurrentAppMode()
{
    // Empty when there is no controller or no mode yet; callers compare it directly, and an empty
    // value equals no mode.
    const auto* controller = Core::Controllers::AppModeStateController::Instance();
    const auto* state = controller ? controller->CurrentState() : nullptr;
    return state ? std::optional(state->GetAppModeType()) : std::nullopt;
}

} // namespace

ActionBarStateController::ActionBarStateController() { SetState(ActionBarStateType::Default); }

ActionBarState* ActionBarStateController::CurrentState() const
{
    return dynamic_cast<ActionBarState*>(StateController::CurrentState());
}

ActionBarStateType ActionBarStateController::CurrentType() const
{
    const auto* state = CurrentState();
    return state ? state->StateType() : ActionBarStateType::Default;
}

void ActionBarStateController::SetState(ActionBarStateType type, const std::any& args)
{
    if (type == ActionBarStateType::Default) {
        type = CurrentAppMode() == Core::States::AppModeType::View ? ActionBarStateType::WidgetView : ActionBarStateType::WidgetEditor;
    }
    const auto* current = CurrentState();
    // Re-entering the current state (Search from Search) keeps the state before it as the one to go
    // back to: otherwise a revert re-enters the same state for ever.
    const bool reentry = current && current->StateType() == type && previous_;
    std::any stamped = args;
    // Arguments of another type pass through unstamped.
    if (auto* data = std::any_cast<ActionBarStateData>(&stamped)) {
        data->PreviousState = reentry ? previous_->StateType() : CurrentType();
    }
    if (current && !reentry) {
        // Saved before the switch below replaces the current state. The copy has no redraw because
        // it is never entered, just read for its type and arguments.
        previous_ = std::make_unique<ActionBarState>(current->StateType(), current->Args(), nullptr);
    }
    StateController::SetState(std::make_unique<ActionBarState>(type, stamped, redraw_), stamped);
    // Subscribers get the resolved type, never Default, and after the entry.
    onStateChanged_.Execute(type);
}

void ActionBarStateController::RevertToPreviousState()
{
    if (!previous_) {
        ResetToDefault();
        return;
    }
    const auto type = previous_->StateType();
    // Copied, not referenced: SetState may replace previous_, which owns the original.
    const std::any args = previous_->Args();
    SetState(type, args);
}

void ActionBarStateController::ResetToDefault()
{
    const auto mode = CurrentAppMode();
    if (mode == Core::States::AppModeType::Editor) {
        SetState(ActionBarStateType::WidgetEditor);
    } else if (mode == Core::States::AppModeType::View) {
        SetState(ActionBarStateType::WidgetView);
    }
}

} // namespace PVA::GUI
