#pragma once

#include "editor/preseteditor/PresetEditorDisableState.h"
#include "editor/preseteditor/PresetEditorEnableState.h"
#include "editor/states/PresetEditorStateController.h"

#include <any>
#include <functional>

namespace PVA::Core::Controllers {

// Switches the preset editor machine by state kind: Enable builds a fresh enable state, Disable a
// disable state, anything else no state. Main thread only.
class PresetEditorStateSwitch {
public:
    PresetEditorStateSwitch(PresetEditorStateController& machine, States::PresetEditorEnableState::Services enable, std::function<void()> resetBars)
        : machine_(machine), enable_(std::move(enable)), resetBars_(std::move(resetBars))
    {
    }

    void SetState(States::PresetEditorStateType type, const std::any& args = {})
    {
        if (type == States::PresetEditorStateType::Enable) {
            machine_.SetState(std::make_unique<States::PresetEditorEnableState>(enable_), args);
        } else if (type == States::PresetEditorStateType::Disable) {
            machine_.SetState(std::make_unique<States::PresetEditorDisableState>(resetBars_), args);
        } else {
            machine_.SetState(nullptr, args);
        }
    }
    // The preset's widget and control while a preset is edited, else none.
    std::shared_ptr<Models::IWidget> PresetWidget() const
    {
        const auto* enabled = Enabled();
        return enabled ? enabled->PresetWidget() : nullptr;
    }
    std::shared_ptr<Models::ControlModel> PresetControl() const
    {
        const auto* enabled = Enabled();
        return enabled ? enabled->PresetControl() : nullptr;
    }

private:
    const States::PresetEditorEnableState* Enabled() const
    {
        return dynamic_cast<const States::PresetEditorEnableState*>(machine_.CurrentState());
    }

    PresetEditorStateController& machine_;
    States::PresetEditorEnableState::Services enable_;
    std::function<void()> resetBars_;
};

} // namespace PVA::Core::Controllers
