/*
 * Starts the support dialog's session through the base class's entry sequence and runs the drawer
 * callback as the last step of that sequence.
 */
#include "shell/dialogs/DialogMenuSendSupportState.h"

namespace PVA::GUI {

DialogMenuSendSupportState::DialogMenuSendSupportState(const MenuLayerViewParts& view, IDialogMenuStateController& dialogs,
                                                       IDialogSessionController& controller, std::function<void()> closeDrawer)
    : DialogMenuViewState(DialogMenuStateType::Support, view, dialogs), controller_(controller), closeDrawer_(std::move(closeDrawer))
{
}

void DialogMenuSendSupportState::AfterTransitions()
{
    // The callback may be left empty; calling an empty std::function would throw.
    if (closeDrawer_) {
        closeDrawer_();
    }
}

} // namespace PVA::GUI
