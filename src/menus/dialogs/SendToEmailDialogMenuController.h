#pragma once

#include "network/DistributiveLinkMailer.h"
#include "shell/dialogs/ISendToEmailDialogController.h"

#include <functional>
#include <memory>
#include <string>

namespace PVA::GUI {

class DialogMenuStateController;
class SendToEmailDialogMenuView;

// Asks the product's web API to e-mail the desktop installer's link. A reply counts as sent only
// when the request succeeded and its JSON carries a "status"; the API's complaint about the
// address, or any other failure, is shown (a failed request used to show nothing).
class SendToEmailDialogMenuController final : public ISendToEmailDialogController {
public:
    using Send = std::function<void(const std::string& address, Network::DistributiveLinkMailer::Callback done)>;
    static constexpr const char* UnsupportedFormatText = "Unsupported format. Enter an address such as name@example.com";
    static constexpr const char* SentText = "Email sent";
    static constexpr const char* FailedText = "The link could not be sent: ";
    static constexpr const char* SendingText = "Sending...";

    SendToEmailDialogMenuController(SendToEmailDialogMenuView& view, DialogMenuStateController& dialogs, Send send);
    ~SendToEmailDialogMenuController() override;

    void UpdateDialogUiAdvertisement() override;
    void ClearInput() override;
    void OnAcceptAdvertisement(const std::string& text);
    void OnCancel();
    SendToEmailDialogMenuView& View() const { return view_; }

private:
    void OnReply(const Network::DistributiveLinkMailer::Result& reply);
    void Close();

    SendToEmailDialogMenuView& view_;
    DialogMenuStateController& dialogs_;
    Send send_;
    bool sending_ = false;
    // A reply after this controller is gone finds nothing to update.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::GUI
