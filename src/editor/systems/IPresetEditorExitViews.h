#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// What leaving the preset editor drives in the editor and the shell: the preset editor and
// editor machines and the action and tool bars. Implemented where those views live; reached
// through its static instance.
class IPresetEditorExitViews : public Singleton<IPresetEditorExitViews> {
public:
    virtual ~IPresetEditorExitViews() = default;

    // The preset's control: the argument of the preset editor's current state when it is a
    // control model; none otherwise.
    virtual std::shared_ptr<Models::ControlModel> CurrentPresetControl() const = 0;
    // Switches the preset editor machine to Disable.
    virtual void DisablePresetEditor() = 0;
    virtual void ResetEditorToDefaultStateInAppMode() = 0;
    virtual void ResetActionBarToDefault() = 0;
    virtual void ResetToolBarToDefault() = 0;
    // The tool bar of the editor's default state.
    virtual void UpdateToolBarToEditorDefault() = 0;
};

} // namespace PVA::Core::Controllers
