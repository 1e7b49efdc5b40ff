/*
 * Runs one opening of the share dialog. Start wires the view and a repeating hint refresh, OK
 * checks the address and sends a request, and the answer's callback writes the status line.
 * Cancel, a layout change and a granted share all leave through Exit, which returns the dialog
 * state to Default.
 */
#include "menus/dialogs/ShareWidgetDialogMenuController.h"

#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "menus/dialogs/EmailAddressRule.h"
#include "menus/dialogs/ShareWidgetDialogMenuView.h"
#include "network/events/NetworkActiveLayoutBeginToChangeEvent.h"
#include "shell/states/DialogMenuStateController.h"

namespace PVA::GUI {

ShareWidgetDialogMenuController::ShareWidgetDialogMenuController(ShareWidgetDialogMenuView& view, DialogMenuStateController& dialogs,
                                                                 engine::Scheduler& scheduler, DesktopWidgetRequest::CurrentWidget currentWidget)
    : view_(view), dialogs_(dialogs), scheduler_(scheduler), request_(scheduler, std::move(currentWidget))
{
}

void ShareWidgetDialogMenuController::Start()
{
    request_.Cancel();
    view_.SetEnabled(true);
    layoutChange_ = Network::NetworkActiveLayoutBeginToChangeEvent::SubscribeToken([this] { OnCancel(); });
    InitDialogUiShareWidget();
    // Typing is not the only source of hints: the clipboard can change too, so the list is
    // refilled every 500 ms. ShowHints must come second, because the refill hides the rows.
    hintRoutine_ = scheduler_.Every(SHOW_HINTS_AWAIT, [this] {
        view_.OnBufferOrInputStrUpdate();
        view_.ShowHints();
    }, engine::TimeKind::Unscaled);
}

void ShareWidgetDialogMenuController::Stop()
{
    layoutChange_ = {};
    hintRoutine_ = {};
    view_.SetEnabled(false);
}

void ShareWidgetDialogMenuController::InitDialogUiShareWidget()
{
    view_.SetAcceptSharingCallback([this](const std::string& address) { OnAcceptShareWidget(address); });
    view_.SubscribeToCancel([this] { OnCancel(); });
    view_.SetHintText("");
    view_.SetMsgText("Share your widget with read-only access to another user.");
    view_.SetTitleText("Share widget");
    view_.SetCancelText("Cancel");
    view_.SetAcceptText("OK");
    view_.OnBufferOrInputStrUpdate();
    view_.ShowHints();
}

void ShareWidgetDialogMenuController::OnAcceptShareWidget(const std::string& address)
{
    // A second OK while an answer is pending is ignored, so one click leads to one request.
    if (request_.IsWaiting()) {
        return;
    }
    const auto checked = EmailAddressRule::Checked(address);
    if (!checked) {
        Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, InvalidAddressText));
        return;
    }
    view_.SetHintText("Waiting for the desktop...");
    request_.Send(Pavox::Network::Proto::TcpMessage::WidgetShare, *checked, [this](const DesktopWidgetRequest::Answer& answer) {
        // A grant without text gets the default sentence; a refusal without text leaves the line
        // empty.
        view_.SetHintText(answer.Text.empty() && answer.Granted ? "You shared the widget" : answer.Text);
        if (answer.Granted) {
            request_.CloseAfterAnswer([this] {
                // The close is delayed, so another dialog may be up by then; without this test
                // Exit would set Default over it.
                if (dialogs_.CurrentType() == DialogMenuStateType::ShareWidget) {
                    Exit();
                }
            });
        }
    });
}

void ShareWidgetDialogMenuController::OnCancel()
{
    view_.SetHintText("");
    Exit();
}

void ShareWidgetDialogMenuController::Exit()
{
    request_.Cancel();
    view_.ClearCommitted();
    dialogs_.SetState(DialogMenuStateType::Default);
}

} // namespace PVA::GUI
