#pragma once

#include "shell/dialogs/DialogMenuViewState.h"
#include "shell/dialogs/IDialogSessionController.h"

namespace PVA::GUI {

// The share-widget dialog: its controller runs while it is shown; a tap outside closes it.
class DialogMenuShareWidgetState final : public DialogMenuViewState {
public:
    DialogMenuShareWidgetState(const MenuLayerViewParts& view, IDialogMenuStateController& dialogs, IDialogSessionController& controller);
    void OnScreenBlockerClick() override;

private:
    void EnterDialog(const std::any& args) override;
    void ExitDialog() override;
    IDialogSessionController& controller_;
};

} // namespace PVA::GUI
