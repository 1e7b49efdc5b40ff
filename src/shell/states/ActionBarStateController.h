#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"
#include "shell/states/ActionBarState.h"

#include <any>
#include <memory>

namespace PVA::GUI {

// The action bar's machine. Default resolves by the app mode (WidgetView in View mode, WidgetEditor
// otherwise); the state left by the last switch is kept for a revert. Main thread only.
class ActionBarStateController : public Core::Controllers::StateController,
                                 public Core::Controllers::Singleton<ActionBarStateController> {
public:
    using Core::Controllers::Singleton<ActionBarStateController>::Instance;

    // Enters Default, resolved by the app mode at that moment.
    ActionBarStateController();

    // The bar view's redraw, run by every state on entering; none draws nothing.
    void SetRedraw(ActionBarState::Redraw redraw) { redraw_ = std::move(redraw); }

    void SetState(ActionBarStateType type, const std::any& args = {});
    using StateController::SetState;
    // Re-enters the previous state with its arguments; without one, ResetToDefault().
    void RevertToPreviousState();
    // WidgetEditor in Editor mode, WidgetView in View mode; nothing without a known mode.
    void ResetToDefault();

    ActionBarState* CurrentState() const;
    ActionBarStateType CurrentType() const;
    const ActionBarState* PreviousBarState() const { return previous_.get(); }
    engine::ReactiveCommand<ActionBarStateType>& OnStateChanged() { return onStateChanged_; }

private:
    ActionBarState::Redraw redraw_;
    // A copy of the state left by the last switch: its type and arguments only.
    std::unique_ptr<ActionBarState> previous_;
    engine::ReactiveCommand<ActionBarStateType> onStateChanged_;
};

} // namespace PVA::GUI
