#pragma once

#include "menus/dialogs/DesktopWidgetRequest.h"
#include "shell/dialogs/IUnsubscribeDialogController.h"

namespace PVA::GUI {

class DialogMenuStateController;
class UnsubscribeDialogMenuView;

// Asks for confirmation, sends the unsubscribe request and shows the desktop's answer: a refusal
// keeps the dialog open with the desktop's text, a grant closes it.
class UnsubscribeDialogMenuController final : public IUnsubscribeDialogController {
public:
    static constexpr const char* SendingText = "Waiting for the desktop...";

    UnsubscribeDialogMenuController(UnsubscribeDialogMenuView& view, DialogMenuStateController& dialogs, engine::Scheduler& scheduler,
                                    DesktopWidgetRequest::CurrentWidget currentWidget);

    void EnableDialogUnsubscribeWidget() override;
    void OnAcceptUnsubscribe();
    void OnCancel();
    UnsubscribeDialogMenuView& View() const { return view_; }

private:
    UnsubscribeDialogMenuView& view_;
    DialogMenuStateController& dialogs_;
    DesktopWidgetRequest request_;
};

} // namespace PVA::GUI
