/*
 * Closes the preset editor, asking first when the preset is dirty. ExitPresetEditor either closes
 * at once or shows a dialog and returns; the rest then happens in OnSaveAccepted or
 * OnSaveCancelled. As the answer may come much later, both handlers look up the views again
 * instead of keeping a pointer from the first call.
 */
#include "editor/systems/ExitPresetEditorSystem.h"

#include "editor/systems/IDropdownMenuCloser.h"
#include "editor/systems/IPresetEditorExitViews.h"
#include "editor/systems/IPresetUpdateSender.h"
#include "editor/systems/ISimpleDialogPresenter.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/logging/AppLogger.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Controllers {

namespace {

using MerrowinLab::Utils::AppLogger;

void CloseDropdownMenu()
{
    if (auto* dropdowns = IDropdownMenuCloser::Instance()) {
        dropdowns->CloseDropdownMenu();
    }
}

} // namespace

void ExitPresetEditorSystem::ExitPresetEditor()
{
    auto* views = IPresetEditorExitViews::Instance();
    if (!views) {
        AppLogger::PrintError("No preset editor to leave.");
        return;
    }
    const auto control = views->CurrentPresetControl();
    auto* dialogs = ISimpleDialogPresenter::Instance();
    // No control counts as unchanged, and the dialog presenter is required only for a dirty one.
    if (control && control->IsDirty()) {
        if (!dialogs) {
            // Leaving without the dialog would lose the edits; stay in the editor instead.
            AppLogger::PrintError("No dialog controller to confirm leaving the preset editor.");
            return;
        }
        States::BinaryDialogData dialog;
        dialog.Type = States::SimpleDialogType::PresetEditorExit;
        // The captured pointer keeps the control alive until the answer, even if the editor's
        // state lets go of it.
        dialog.OnAcceptClick = [control] { OnSaveAccepted(control); };
        dialog.OnCancelClick = &ExitPresetEditorSystem::OnSaveCancelled;
        dialogs->ShowSimpleDialog(dialog);
        return;
    }
    views->ResetEditorToDefaultStateInAppMode();
    views->DisablePresetEditor();
}

void ExitPresetEditorSystem::OnSaveAccepted(const std::shared_ptr<Models::ControlModel>& control)
{
    auto* views = IPresetEditorExitViews::Instance();
    auto* sender = IPresetUpdateSender::Instance();
    if (!views || !sender) {
        // Closing now would drop the edits unsent.
        AppLogger::PrintError("The preset cannot be sent; the preset editor stays open.");
        return;
    }
    // Sent before the editor is disabled; the check above covers both instances, so this path does
    // not close without sending.
    sender->UpdatePreset(control);
    CloseDropdownMenu();
    views->DisablePresetEditor();
    views->ResetActionBarToDefault();
    views->ResetToolBarToDefault();
}

void ExitPresetEditorSystem::OnSaveCancelled()
{
    auto* views = IPresetEditorExitViews::Instance();
    if (!views) {
        return;
    }
    // As in the unchanged exit, the editor is reset before the preset editor is disabled; the
    // accepted path has no such reset.
    views->ResetEditorToDefaultStateInAppMode();
    CloseDropdownMenu();
    views->DisablePresetEditor();
    views->ResetActionBarToDefault();
    views->UpdateToolBarToEditorDefault();
    views->ResetToolBarToDefault();
}

} // namespace PVA::Core::Controllers
