#pragma once

#include "editor/states/EditorControlSelectionState.h"
#include "editor/states/EditorPresetEditState.h"
#include "editor/states/EditorState.h"
#include "editor/states/EditorStateType.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/states/StateController.h"

#include <any>
#include <memory>

namespace PVA::Core::Controllers {

// The editor machine: what the user works on inside Editor mode. Every switch builds a new state,
// also for the current type, and is announced after the state was entered. Main thread only.
class EditorStateController : public StateController {
public:
    // Starts in Default. The hooks are what the PresetEdit state drives; without them it drives nothing.
    explicit EditorStateController(States::EditorPresetEditState::Hooks presetEdit = {},
                                   States::EditorControlSelectionState::Backdrop selectionBackdrop = {});

    // Fills a missing or wrong argument from the selection cache where the state allows it.
    void SetStateType(States::EditorStateType stateType, const std::any& args = {});
    // Default in View mode; in Editor mode ControlPresets when the widget already has controls,
    // Initial when it is empty.
    void ResetToDefaultStateInAppMode();
    // One step back (the back key).
    void NavigateToPreviousState();
    // Reloads the current state and then announces it on OnStateReloaded.
    void ReloadCurrentState();

    // None when the current state is not an editor state.
    States::EditorState* CurrentState() const;
    const std::any& GetLastArguments() const { return lastArguments_; }
    void SetLastArguments(std::any args) { lastArguments_ = std::move(args); }

    engine::ReactiveCommand<States::EditorStateType>& OnStateChanged() { return onStateChanged_; }
    engine::ReactiveCommand<States::EditorStateType>& OnStateReloaded() { return onStateReloaded_; }

private:
    std::unique_ptr<States::EditorState> BuildState(States::EditorStateType stateType) const;
    std::any ValidateArgument(States::EditorStateType stateType, const std::any& args) const;
    void ControlBackToPropertyAttributesEditor();
    void ControlBackToControlPropertyAttributeEditor();

    States::EditorPresetEditState::Hooks presetEdit_;
    States::EditorControlSelectionState::Backdrop selectionBackdrop_;
    std::any lastArguments_;
    engine::ReactiveCommand<States::EditorStateType> onStateChanged_;
    engine::ReactiveCommand<States::EditorStateType> onStateReloaded_;
};

} // namespace PVA::Core::Controllers
