/*
 * Runs the e-mail dialog from typed address to server reply. UpdateDialogUiAdvertisement wires the
 * buttons and texts; accepting checks the address and starts one request, and OnReply either
 * closes the dialog with a toast or leaves it open with the failure as a hint. The sending_ flag
 * holds back a second request until the first is answered.
 */
#include "menus/dialogs/SendToEmailDialogMenuController.h"

#include "foundation/events/catalogue/PopupEvents.h"
#include "menus/dialogs/EmailAddressRule.h"
#include "menus/dialogs/SendToEmailDialogMenuView.h"
#include "shell/states/DialogMenuStateController.h"

#include <nlohmann/json.hpp>

namespace PVA::GUI {
namespace {

void Toast(Installers::ToastContextType context, const std::string& text)
{
    Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(context, text));
}

// The reply's body: a failure's text is "HTTP <status>: <body>".
std::string Body(const Network::DistributiveLinkMailer::Result& reply)
{
    // Cuts at the first ": ", so colons inside the body survive: "HTTP 422: {"a": 1}" gives {"a":
    // 1}, and "HTTP 422" alone gives an empty string.
    if (!reply.Succeeded && reply.Text.rfind("HTTP ", 0) == 0) {
        const auto colon = reply.Text.find(": ");
        return colon == std::string::npos ? std::string() : reply.Text.substr(colon + 2);
    }
    return reply.Text;
}

} // namespace

SendToEmailDialogMenuController::SendToEmailDialogMenuController(SendToEmailDialogMenuView& view, DialogMenuStateController& dialogs, Send send)
    : view_(view), dialogs_(dialogs), send_(std::move(send))
{
}

SendToEmailDialogMenuController::~SendToEmailDialogMenuController() { *alive_ = false; }

// Call this on each showing, since Close leaves the view disabled.
void SendToEmailDialogMenuController::UpdateDialogUiAdvertisement()
{
    view_.SetEnabled(true);
    view_.SubscribeToAcceptClick([this] { OnAcceptAdvertisement(view_.InputText()); });
    view_.SubscribeToCancel([this] { OnCancel(); });
    view_.SetHintText("");
    view_.SetTitleText("Send me the link to Pavox app for Windows");
    view_.SetCancelText("Cancel");
    view_.SetAcceptText("Submit");
}

void SendToEmailDialogMenuController::ClearInput() { view_.ClearInput(); }

void SendToEmailDialogMenuController::OnAcceptAdvertisement(const std::string& text)
{
    if (sending_) {
        return;
    }
    const auto address = EmailAddressRule::Checked(text);
    if (!address) {
        view_.ClearInput();
        view_.SetHintText(UnsupportedFormatText);
        return;
    }
    // Calling an empty std::function would throw, so a missing sender ends here as a hint.
    if (!send_) {
        view_.SetHintText(std::string(FailedText) + "no web API");
        return;
    }
    // Set before the call: if send_ answered at once, setting these afterwards would leave
    // sending_ stuck at true and overwrite the result's hint.
    sending_ = true;
    view_.SetHintText(SendingText);
    send_(*address, [this, alive = std::weak_ptr<bool>(alive_)](const Network::DistributiveLinkMailer::Result& reply) {
        if (const auto flag = alive.lock(); flag && *flag) {
            OnReply(reply);
        }
    });
}

void SendToEmailDialogMenuController::OnReply(const Network::DistributiveLinkMailer::Result& reply)
{
    sending_ = false;
    // With exceptions off, text that is not JSON yields a discarded value; is_object is then false
    // and the reply falls through to the last branch.
    const auto json = nlohmann::json::parse(Body(reply), nullptr, false);
    if (reply.Succeeded && json.is_object() && json.contains("status")) {
        Toast(Installers::ToastContextType::GeneralSuccess, SentText);
        Close();
        return;
    }
    // The order of tests matters: operator[] on a const json must not be given a missing key, nor
    // index 0 of an empty array.
    if (json.is_object() && json.contains("errors") && json["errors"].is_object() && json["errors"].contains("email") &&
        json["errors"]["email"].is_array() && !json["errors"]["email"].empty() && json["errors"]["email"][0].is_string()) {
        Toast(Installers::ToastContextType::GeneralWarning, json["errors"]["email"][0].get<std::string>());
        Close();
        return;
    }
    // A transport failure or an answer of another form: shown, and the dialog stays for a retry.
    const std::string text = std::string(FailedText) + (reply.Text.empty() ? "no answer" : reply.Text.substr(0, 200));
    // At most the first 200 bytes of the reply follow the prefix, and the typed address stays in
    // the input.
    view_.SetHintText(text);
    Toast(Installers::ToastContextType::GeneralWarning, text);
}

void SendToEmailDialogMenuController::OnCancel()
{
    // Cleared here as well because Close returns early when another dialog state is current.
    view_.ClearInput();
    Close();
}

void SendToEmailDialogMenuController::Close()
{
    // Closed by the back key while the request ran: the answer closes nothing else.
    if (dialogs_.CurrentType() != DialogMenuStateType::SendToEmail) {
        return;
    }
    view_.ClearInput();
    view_.SetHintText("");
    view_.SetEnabled(false);
    dialogs_.SetState(DialogMenuStateType::Default);
}

} // namespace PVA::GUI
