#pragma once

#include "editor/states/EditorState.h"

#include <functional>

namespace PVA::Core::States {

// A preset is being edited: entering switches the preset editor on with the preset; the action
// bar goes back to its default on entering and on leaving. Keeps no argument, so a tap in it never
// counts as a tap on the selected control.
class EditorPresetEditState final : public EditorState {
public:
    struct Hooks {
        // Switches the preset editor on with the argument, the preset.
        std::function<void(const std::any& preset)> enablePresetEditor;
        std::function<void()> resetActionBar;
    };

    explicit EditorPresetEditState(Hooks hooks) : EditorState(EditorStateType::PresetEdit), hooks_(std::move(hooks)) {}

    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override { ResetActionBar(); }

private:
    void ResetActionBar() const;

    Hooks hooks_;
};

} // namespace PVA::Core::States
