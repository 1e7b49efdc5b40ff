/*
 * Feeds the selected controls to the tool bar and keeps the border circles of their parent in step
 * with the grid. Entering stores the model, which Parent later reads, fills the bar and subscribes
 * to grid changes; leaving turns the circles off and ends the subscription.
 */
#include "shell/states/ToolBarEditorControlPropertiesState.h"

#include "editor/states/GridStateController.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "shell/toolbar/ToolBarController.h"

namespace PVA::Core::States {

std::string ToolBarEditorControlPropertiesState::CheckArgs(const std::any& args) const
{
    // The pointer form of any_cast yields null on another type instead of throwing. A null shared
    // pointer of the right type is refused too.
    const auto* held = std::any_cast<std::shared_ptr<ToolBarControlPropsStateModel>>(&args);
    return held && *held ? std::string()
                         : ToolBarArgumentError("ToolBarEditorControlPropertiesState", "PVA.Core.States.ToolBarControlPropsStateModel");
}

std::shared_ptr<Models::ControlModel> ToolBarEditorControlPropertiesState::Parent() const
{
    // Only the first control counts. The result is null without a model, with an empty list, or
    // when the parent is no ControlModel.
    const auto control = _model ? _model->Control() : nullptr;
    return control ? std::dynamic_pointer_cast<Models::ControlModel>(control->GetParent()) : nullptr;
}

void ToolBarEditorControlPropertiesState::OnStateEnter(const std::any& args)
{
    const auto* held = std::any_cast<std::shared_ptr<ToolBarControlPropsStateModel>>(&args);
    if (!held || !*held) {
        return;
    }
    _model = *held;
    _controller.UpdateControlPropsToolBar(*_model);
    _gridStates = Controllers::GridStateController::OnStateChanged().Subscribe([this](const GridStateType&) {
        // Looked up at each change rather than captured, so a control moved to another parent
        // lights up the current one.
        if (const auto parent = Parent()) {
            Models::ControlModelExtensions::EnableBorderCircles(parent);
        }
    });
}

void ToolBarEditorControlPropertiesState::OnStateExit()
{
    if (const auto parent = Parent()) {
        Models::ControlModelExtensions::DisableBorderCircles(parent);
    }
    _gridStates = {};
}

} // namespace PVA::Core::States
