/*
 * Ties the controller's session to the state's lifetime: Start on entry, Stop on exit, with a log
 * line at each step.
 */
#include "shell/dialogs/DialogMenuShareWidgetState.h"

namespace PVA::GUI {

DialogMenuShareWidgetState::DialogMenuShareWidgetState(const MenuLayerViewParts& view, IDialogMenuStateController& dialogs,
                                                       IDialogSessionController& controller)
    : DialogMenuViewState(DialogMenuStateType::ShareWidget, view, dialogs), controller_(controller)
{
}

void DialogMenuShareWidgetState::EnterDialog(const std::any&)
{
    DebugLine("OnStateEnter : DialogMenuShareWidgetState");
    controller_.Start();
}

void DialogMenuShareWidgetState::OnScreenBlockerClick()
{
    DebugLine("OnScreenBlockerClick : DialogMenuShareWidgetState");
    Close();
}

void DialogMenuShareWidgetState::ExitDialog()
{
    DebugLine("OnStateExit : DialogMenuShareWidgetState");
    // Stopping here and not in the tap handler covers each way out of the state, since OnStateExit
    // calls this whatever led to the change.
    controller_.Stop();
}

} // namespace PVA::GUI
