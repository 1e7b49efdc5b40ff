#pragma once

#include "editor/states/EditorState.h"

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::States {

// Base of the states that work on one control: they announce when they start and stop working
// with it, so the selection logic keeps that control marked.
class EditorControlWorkState : public EditorState {
public:
    void OnStateExit() override;

protected:
    using EditorState::EditorState;
    // Announces the start; none announces nothing, now and on exit.
    void StartWorkingWith(std::shared_ptr<Models::ControlModel> control);
    const std::shared_ptr<Models::ControlModel>& WorkingControl() const { return workingControl_; }

private:
    std::shared_ptr<Models::ControlModel> workingControl_;
};

} // namespace PVA::Core::States
