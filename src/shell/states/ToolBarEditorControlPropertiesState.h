#pragma once

#include "engine/reactive/Disposable.h"
#include "shell/states/ToolBarControlPropsStateModel.h"
#include "shell/states/ToolBarState.h"

namespace PVA::Core::States {

// The selected control's property tabs; while current, each grid state change shows the resize
// handles of the control's parent.
class ToolBarEditorControlPropertiesState final : public ToolBarState {
public:
    explicit ToolBarEditorControlPropertiesState(GUI::ToolBarController& controller)
        : ToolBarState(ToolBarStateType::EditorControlProperties), _controller(controller)
    {
    }
    std::string CheckArgs(const std::any& args) const override;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;

private:
    std::shared_ptr<Models::ControlModel> Parent() const;

    GUI::ToolBarController& _controller;
    std::shared_ptr<ToolBarControlPropsStateModel> _model;
    engine::Subscription _gridStates;
};

} // namespace PVA::Core::States
