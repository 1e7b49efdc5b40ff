#pragma once

#include "shell/dropdowns/DropdownMenuFadeState.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class IControlTransferService;
} // namespace PVA::Core::Services

namespace PVA::GUI {

class IDialogMenuStateController;
class IWidgetContextMenuController;

// A control's context menu in the editor. While it is current it answers "editor_control_context":
// cut, copy, paste, add to favourites, select, select the parent, the control's info, hide and delete.
class DropdownMenuWidgetEditorControlContextState final : public DropdownMenuFadeState {
public:
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;
    struct Collaborators {
        IWidgetContextMenuController& Menu;
        // Pastes into the target.
        Core::Services::IControlTransferService& Transfer;
        // Puts the controls on the clipboard, replacing what it held.
        std::function<void(const std::vector<ControlPtr>&)> Copy;
        IDialogMenuStateController& Dialogs;
        engine::Scheduler& Scheduler;
        // The controls selected in the editor.
        std::function<std::vector<ControlPtr>()> SelectedControls;
        // Tool bar, action bar and editor state back to their editor defaults.
        std::function<void()> ReturnToEditorDefaults;
    };

    DropdownMenuWidgetEditorControlContextState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, Collaborators services);

    const ControlPtr& Target() const { return target_; }
    // The stored target, when it is a slave, becomes the parent of its master.
    void ReplaceSlaveToParentOfMaster();

private:
    bool BuildMenu(const std::any& args) override;
    void OnCommand(const Core::Signals::ActionCommandEventSignalData& data) override;
    std::vector<ControlPtr> Chosen() const;
    static void Hide(const ControlPtr& control);
    static void DeleteOrHide(const ControlPtr& control);

    Collaborators services_;
    ControlPtr target_;
    engine::Subscription nextFrame_;
};

} // namespace PVA::GUI
