/*
 * Has the controller enable the dialog on entry and logs entry, outside taps and exit.
 */
#include "shell/dialogs/DialogMenuUnsubscribeState.h"

namespace PVA::GUI {

DialogMenuUnsubscribeState::DialogMenuUnsubscribeState(const MenuLayerViewParts& view, IDialogMenuStateController& dialogs,
                                                       IUnsubscribeDialogController& controller)
    : DialogMenuViewState(DialogMenuStateType::Unsubscribe, view, dialogs), controller_(controller)
{
}

void DialogMenuUnsubscribeState::EnterDialog(const std::any&)
{
    DebugLine("OnStateEnter : DialogMenuUnsubscribeState");
    controller_.EnableDialogUnsubscribeWidget();
}

void DialogMenuUnsubscribeState::OnScreenBlockerClick()
{
    DebugLine("OnScreenBlockerClick : DialogMenuUnsubscribeState");
    // Requests the Default dialog state through the base class.
    Close();
}

// Only logs: the controller gets no call on exit, unlike the share-widget dialog's controller,
// which is stopped there.
void DialogMenuUnsubscribeState::ExitDialog() { DebugLine("OnStateExit : DialogMenuUnsubscribeState"); }

} // namespace PVA::GUI
