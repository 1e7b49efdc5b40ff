#pragma once

#include <functional>

#include "shell/dropdowns/DropdownMenuFadeState.h"

#include <memory>

namespace PVA::Core::Controllers {
class EditorStateController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Models {
class IControlModelPreset;
class IEntityModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class IDialogMenuStateController;
class IWidgetContextMenuController;

// The context menu of a preset in the editor. While it is open, "edit_preset" asks the desktop
// for edit access to the preset and, once granted, opens the preset editor on it; "delete_preset"
// asks for a confirmation whose accept deletes the preset; the info row opens the info sheet of the
// preset's preview.
class DropdownMenuWidgetEditorPresetContextState final : public DropdownMenuFadeState {
public:
    struct Collaborators {
        // None while the menu's view is not built: the commands are answered all the same.
        IWidgetContextMenuController* Menu = nullptr;
        Core::Controllers::EditorStateController& Editor;
        IDialogMenuStateController& Dialogs;
        // The presets panel's preview of the preset, whose info sheet the info row opens.
        std::function<std::shared_ptr<Core::Models::IEntityModel>(const std::shared_ptr<Core::Models::IControlModelPreset>&)> PreviewOf;
    };

    DropdownMenuWidgetEditorPresetContextState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, Collaborators services);

    const std::shared_ptr<Core::Models::IControlModelPreset>& Target() const { return target_; }

private:
    // Anything but a preset's context data opens nothing.
    bool BuildMenu(const std::any& args) override;
    void OnCommand(const Core::Signals::ActionCommandEventSignalData& data) override;
    void EditPreset();
    void ShowPreviewInfo();

    Collaborators services_;
    std::shared_ptr<Core::Models::IControlModelPreset> target_;
};

} // namespace PVA::GUI
