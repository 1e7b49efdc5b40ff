/*
 * Runs the unsubscribe confirmation from opening to close. Opening resets any pending request,
 * wires the buttons and fills the texts; accepting sends a request whose answer lands in the hint
 * line, and a grant leads to the same closing path as cancel. The request object is the shared
 * state: it tells whether an answer is awaited, and both opening and closing cancel it.
 */
#include "menus/dialogs/UnsubscribeDialogMenuController.h"

#include "menus/dialogs/UnsubscribeDialogMenuView.h"
#include "shell/states/DialogMenuStateController.h"

namespace PVA::GUI {

UnsubscribeDialogMenuController::UnsubscribeDialogMenuController(UnsubscribeDialogMenuView& view, DialogMenuStateController& dialogs,
                                                                 engine::Scheduler& scheduler, DesktopWidgetRequest::CurrentWidget currentWidget)
    : view_(view), dialogs_(dialogs), request_(scheduler, std::move(currentWidget))
{
}

void UnsubscribeDialogMenuController::EnableDialogUnsubscribeWidget()
{
    // An answer still awaited from an earlier opening no longer closes this one.
    request_.Cancel();
    view_.SetEnabled(true);
    view_.SubscribeToAcceptClick([this] { OnAcceptUnsubscribe(); });
    view_.SubscribeToCancel([this] { OnCancel(); });
    // Clears a refusal left from an earlier opening.
    view_.SetHintText("");
    view_.SetMsgText("Once you unsubscribe from this widget you won't be able to see it. You can not roll back the operation. Proceed?");
    view_.SetTitleText("Unsubscribe from widget");
    view_.SetCancelText("Cancel");
    view_.SetAcceptText("Yes");
}

void UnsubscribeDialogMenuController::OnAcceptUnsubscribe()
{
    // A second tap while the first request is unanswered sends nothing.
    if (request_.IsWaiting()) {
        return;
    }
    view_.SetHintText(SendingText);
    request_.Send(Pavox::Network::Proto::TcpMessage::WidgetUnsubscribe, std::string(),
                  [this](const DesktopWidgetRequest::Answer& answer) {
                      view_.SetHintText(answer.Text);
                      if (answer.Granted) {
                          // Closed meanwhile by the back key or a tap outside: nothing more to close.
                          request_.CloseAfterAnswer([this] {
                              if (dialogs_.CurrentType() == DialogMenuStateType::Unsubscribe) {
                                  OnCancel();
                              }
                          });
                      }
                  });
}

// Reached from the cancel button and after a grant, so it must also work with no request pending.
void UnsubscribeDialogMenuController::OnCancel()
{
    request_.Cancel();
    view_.SetHintText("");
    view_.SetEnabled(false);
    dialogs_.SetState(DialogMenuStateType::Default);
}

} // namespace PVA::GUI
