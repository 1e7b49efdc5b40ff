/*
 * Logs the dialog's entry, outside taps and exit, and has the controller update the dialog on
 * entry and clear its input on exit.
 */
#include "shell/dialogs/DialogMenuSendToEmailState.h"

namespace PVA::GUI {

DialogMenuSendToEmailState::DialogMenuSendToEmailState(const MenuLayerViewParts& view, IDialogMenuStateController& dialogs,
                                                       ISendToEmailDialogController& controller)
    : DialogMenuViewState(DialogMenuStateType::SendToEmail, view, dialogs), controller_(controller)
{
}

void DialogMenuSendToEmailState::EnterDialog(const std::any&)
{
    DebugLine("OnStateEnter");
    controller_.UpdateDialogUiAdvertisement();
}

// Replaces the base class's closing behaviour, so a tap outside leaves the dialog open.
void DialogMenuSendToEmailState::OnScreenBlockerClick() { DebugLine("OnScreenBlockerClick"); }

void DialogMenuSendToEmailState::ExitDialog()
{
    DebugLine("OnStateExit");
    controller_.ClearInput();
}

} // namespace PVA::GUI
