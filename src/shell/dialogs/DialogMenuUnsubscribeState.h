/*
 * Declares a dialog state that drives its controller on entry and takes its fade and dimming from
 * the base class.
 */
#pragma once

#include "shell/dialogs/DialogMenuViewState.h"
#include "shell/dialogs/IUnsubscribeDialogController.h"

namespace PVA::GUI {

// The unsubscribe dialog; a tap outside closes it.
class DialogMenuUnsubscribeState final : public DialogMenuViewState {
public:
    DialogMenuUnsubscribeState(const MenuLayerViewParts& view, IDialogMenuStateController& dialogs, IUnsubscribeDialogController& controller);
    void OnScreenBlockerClick() override;

private:
    void EnterDialog(const std::any& args) override;
    void ExitDialog() override;
    // Held by reference and not owned, so the controller has to outlive this state.
    IUnsubscribeDialogController& controller_;
};

} // namespace PVA::GUI
