/*
 * Forwards each step of leaving the preset editor to one of three state objects. It holds them by
 * reference, so they must outlive it, and the caller decides the order of the steps.
 */
#include "app/installers/PresetEditorExitViews.h"

#include "editor/preseteditor/PresetEditorStateSwitch.h"
#include "editor/states/EditorStateController.h"
#include "shell/states/ActionBarStateController.h"

namespace PVA::Installers {

std::shared_ptr<Core::Models::ControlModel> PresetEditorExitViews::CurrentPresetControl() const { return presets_.PresetControl(); }

void PresetEditorExitViews::DisablePresetEditor() { presets_.SetState(Core::States::PresetEditorStateType::Disable); }

void PresetEditorExitViews::ResetEditorToDefaultStateInAppMode() { editor_.ResetToDefaultStateInAppMode(); }

void PresetEditorExitViews::ResetActionBarToDefault() { actionBar_.ResetToDefault(); }

} // namespace PVA::Installers
