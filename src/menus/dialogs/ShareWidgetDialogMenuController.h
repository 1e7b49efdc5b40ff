#pragma once

#include "engine/reactive/Disposable.h"
#include "menus/dialogs/DesktopWidgetRequest.h"
#include "shell/dialogs/IDialogSessionController.h"

#include <string>

namespace PVA::GUI {

class DialogMenuStateController;
class ShareWidgetDialogMenuView;

// Shares the current widget, read-only, with the typed or picked address. The desktop's answer is
// shown in the status line: a grant closes the dialog after a moment, a refusal keeps it open.
class ShareWidgetDialogMenuController final : public IDialogSessionController {
public:
    static constexpr engine::Duration SHOW_HINTS_AWAIT = std::chrono::milliseconds(500);
    static constexpr const char* InvalidAddressText = "Enter valid email address";

    ShareWidgetDialogMenuController(ShareWidgetDialogMenuView& view, DialogMenuStateController& dialogs, engine::Scheduler& scheduler,
                                    DesktopWidgetRequest::CurrentWidget currentWidget);

    void Start() override;
    void Stop() override;
    void InitDialogUiShareWidget();
    void OnAcceptShareWidget(const std::string& address);
    void OnCancel();
    ShareWidgetDialogMenuView& View() const { return view_; }

private:
    void Exit();

    ShareWidgetDialogMenuView& view_;
    DialogMenuStateController& dialogs_;
    engine::Scheduler& scheduler_;
    DesktopWidgetRequest request_;
    engine::Subscription layoutChange_;
    engine::Subscription hintRoutine_;
};

} // namespace PVA::GUI
