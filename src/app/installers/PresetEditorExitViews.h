#pragma once

#include "editor/systems/IPresetEditorExitViews.h"

namespace PVA::GUI {
class ActionBarStateController;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {
class EditorStateController;
class PresetEditorStateSwitch;
} // namespace PVA::Core::Controllers

namespace PVA::Installers {

// What leaving the preset editor drives: the preset editor and editor machines and the action bar.
class PresetEditorExitViews final : public Core::Controllers::IPresetEditorExitViews {
public:
    PresetEditorExitViews(Core::Controllers::PresetEditorStateSwitch& presets, Core::Controllers::EditorStateController& editor,
                          GUI::ActionBarStateController& actionBar)
        : presets_(presets), editor_(editor), actionBar_(actionBar)
    {
    }

    std::shared_ptr<Core::Models::ControlModel> CurrentPresetControl() const override;
    void DisablePresetEditor() override;
    void ResetEditorToDefaultStateInAppMode() override;
    void ResetActionBarToDefault() override;
    // The tool bar has no states of its own yet: nothing to put back.
    void ResetToolBarToDefault() override {}
    void UpdateToolBarToEditorDefault() override {}

private:
    Core::Controllers::PresetEditorStateSwitch& presets_;
    Core::Controllers::EditorStateController& editor_;
    GUI::ActionBarStateController& actionBar_;
};

} // namespace PVA::Installers
