#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"
#include "shell/states/ToolBarState.h"

#include <any>
#include <memory>
#include <optional>
#include <utility>

namespace PVA::GUI {

class ToolBarController;

// What the tool bar shows. No state until the first switch; the state left by the last switch is
// kept with its argument for one revert. Main thread only.
class ToolBarStateController : public Core::Controllers::StateController, public Core::Controllers::Singleton<ToolBarStateController> {
public:
    using Core::Controllers::Singleton<ToolBarStateController>::Instance;
    using StateType = Core::States::ToolBarStateType;

    ToolBarStateController();
    ~ToolBarStateController() override;

    // The bar controller the states drive; without one the states switch and show nothing.
    void SetToolBarController(ToolBarController* controller) { _toolBarController = controller; }

    // A wrong argument for a state that needs one is logged and the bar stays as it is.
    void SetState(StateType type, const std::any& args = {});
    using StateController::SetState;
    void RevertToPreviousState();
    // View in View mode, EditorDefault in Editor mode; nothing without a mode.
    void ResetToDefault();

    Core::States::ToolBarState* CurrentState() const;
    engine::ReactiveCommand<StateType>& OnStateChanged() { return _onStateChanged; }

private:
    std::unique_ptr<Core::States::ToolBarState> Create(StateType type) const;
    void OnLayoutActive();

    engine::ReactiveCommand<StateType> _onStateChanged;
    // The replaced state's kind and argument.
    std::optional<std::pair<StateType, std::any>> _previousState;
    ToolBarController* _toolBarController = nullptr;
    engine::Subscription _layoutActive;
};

} // namespace PVA::GUI
