#pragma once

#include "editor/states/EditorState.h"
#include "engine/reactive/Disposable.h"

#include <functional>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::States {

// Several controls are being selected; entering with a control toggles it in the selection.
// While the state lasts the editor is dimmed by the backdrop `dimEditor` makes (ended at exit).
class EditorControlSelectionState final : public EditorState {
public:
    using Backdrop = std::function<engine::Subscription()>;
    explicit EditorControlSelectionState(Backdrop dimEditor = {})
        : EditorState(EditorStateType::SelectControls), dimEditor_(std::move(dimEditor))
    {
    }
    // Throws std::invalid_argument naming "args" without an argument, "_targetModel" when it is
    // not a control.
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override { backdrop_ = {}; }

    const std::shared_ptr<Models::ControlModel>& TargetModel() const { return targetModel_; }

private:
    Backdrop dimEditor_;
    engine::Subscription backdrop_;
    std::shared_ptr<Models::ControlModel> targetModel_;
};

} // namespace PVA::Core::States
