/*
 * Turns a request for the save dialog into a switch to the SaveWidget dialog state, with the
 * dialog data passed along.
 */
#include "menus/dialogs/SaveWidgetDialogMenuPresenter.h"

#include "shell/IDialogMenuStateController.h"

namespace PVA::GUI {

SaveWidgetDialogMenuPresenter::SaveWidgetDialogMenuPresenter(IDialogMenuStateController& dialogs) : dialogs_(dialogs) {}

void SaveWidgetDialogMenuPresenter::ShowSaveWidgetDialog(const Core::States::SaveWidgetDialogData& dialog)
{
    dialogs_.SetState(DialogMenuStateType::SaveWidget, dialog);
}

} // namespace PVA::GUI
