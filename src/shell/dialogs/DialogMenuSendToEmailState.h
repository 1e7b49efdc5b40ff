#pragma once

#include "shell/dialogs/DialogMenuViewState.h"
#include "shell/dialogs/ISendToEmailDialogController.h"

namespace PVA::GUI {

// The send-to-e-mail dialog: left only through its own buttons; its input is cleared on exit.
class DialogMenuSendToEmailState final : public DialogMenuViewState {
public:
    DialogMenuSendToEmailState(const MenuLayerViewParts& view, IDialogMenuStateController& dialogs, ISendToEmailDialogController& controller);
    void OnScreenBlockerClick() override;

private:
    void EnterDialog(const std::any& args) override;
    void ExitDialog() override;
    ISendToEmailDialogController& controller_;
};

} // namespace PVA::GUI
