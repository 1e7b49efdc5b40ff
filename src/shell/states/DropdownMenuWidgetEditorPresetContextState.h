#pragma once

#include "engine/reactive/Disposable.h"
#include "shell/states/DropdownMenuState.h"

#include <memory>

namespace PVA::Core::Controllers {
class EditorAccessController;
class EditorStateController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Models {
class IControlModelPreset;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::GUI {

class IDropdownMenuStateController;

// The context menu of a preset in the editor. While it is open, "edit_preset" asks the desktop
// for edit access to the preset and, once granted, opens the preset editor on it.
class DropdownMenuWidgetEditorPresetContextState final : public DropdownMenuState {
public:
    DropdownMenuWidgetEditorPresetContextState(Core::Controllers::EditorStateController& editor, IDropdownMenuStateController& dropdowns);

    void OnUpdate() override {}
    // Anything but a preset's context data opens nothing.
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override { commands_ = {}; }
    void Dispose() override { commands_ = {}; }

    const std::shared_ptr<Core::Models::IControlModelPreset>& Target() const { return target_; }

private:
    void OnCommand(const Core::Signals::ActionCommandEventSignalData& data);
    void EditPreset();

    Core::Controllers::EditorStateController& editor_;
    IDropdownMenuStateController& dropdowns_;
    std::shared_ptr<Core::Models::IControlModelPreset> target_;
    engine::Subscription commands_;
};

} // namespace PVA::GUI
