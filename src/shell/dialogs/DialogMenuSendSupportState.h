#pragma once

#include "shell/dialogs/DialogMenuViewState.h"
#include "shell/dialogs/IDialogSessionController.h"

#include <functional>

namespace PVA::GUI {

// The support dialog: dims the screen but ignores taps outside; opening it closes the drawer.
class DialogMenuSendSupportState final : public DialogMenuViewState {
public:
    DialogMenuSendSupportState(const MenuLayerViewParts& view, IDialogMenuStateController& dialogs, IDialogSessionController& controller,
                               std::function<void()> closeDrawer);
    void OnScreenBlockerClick() override {}

private:
    void EnterDialog(const std::any& /*args*/) override { controller_.Start(); }
    void AfterTransitions() override;
    void ExitDialog() override { controller_.Stop(); }
    IDialogSessionController& controller_;
    std::function<void()> closeDrawer_;
};

} // namespace PVA::GUI
