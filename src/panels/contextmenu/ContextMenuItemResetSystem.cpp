/*
 * Asks for confirmation in a dialog and resets the entry only on accept. The callback carries the
 * slot uid and a weak flag, so an answer that outlives the system or the slot does nothing.
 */
#include "panels/contextmenu/ContextMenuItemResetSystem.h"

#include "foundation/commands/BinaryDialogData.h"
#include "panels/contextmenu/ContextMenuItemsEditor.h"
#include "panels/contextmenu/ContextMenuPanelItemView.h"
#include "shell/IDialogMenuStateController.h"

namespace PVA::GUI {

void ContextMenuItemResetSystem::OnMenuItemResetClick(const ContextMenuPanelItemView& row)
{
    // Without a dialog controller there is no way to confirm, so nothing is reset.
    if (!dialogs_) {
        return;
    }
    Core::States::BinaryDialogData dialog;
    dialog.Type = Core::States::SimpleDialogType::Reset;
    dialog.CustomTitle = "Reset " + row.Model().Caption() + "?";
    std::weak_ptr<bool> alive = alive_;
    // The entry is found by its slot when the answer comes.
    dialog.OnAcceptClick = [this, alive, uid = row.Model().Uid()] {
        if (alive.expired()) {
            return;
        }
        const int index = editor_.IndexOfSlot(uid);
        if (index >= 0) {
            editor_.Reset(index);
        }
    };
    // Cancelling leaves the entry as it is.
    dialog.OnCancelClick = [] {};
    dialogs_->SetState(DialogMenuStateType::Simple, dialog);
}

} // namespace PVA::GUI
