#pragma once

#include "editor/states/EditorState.h"

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::States {

// Several controls are being selected; entering with a control toggles it in the selection.
class EditorControlSelectionState final : public EditorState {
public:
    EditorControlSelectionState() : EditorState(EditorStateType::SelectControls) {}
    // Throws std::invalid_argument naming "args" without an argument, "_targetModel" when it is
    // not a control.
    void OnStateEnter(const std::any& args) override;

    const std::shared_ptr<Models::ControlModel>& TargetModel() const { return targetModel_; }

private:
    std::shared_ptr<Models::ControlModel> targetModel_;
};

} // namespace PVA::Core::States
