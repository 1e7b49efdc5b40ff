/*
 * Decides whether a support message may go out and, if so, passes it to the server object with the
 * zipped images. The checks run from the form's fields to the server's state, and the first
 * failure shows its toast and returns false.
 */
#include "menus/dialogs/SupportMessageSender.h"

#include "foundation/events/catalogue/PopupEvents.h"
#include "menus/dialogs/EmailAddressRule.h"
#include "menus/dialogs/ImagesFromGalleryCollection.h"
#include "network/analytics/RemoteServer.h"
#include "plugins/StringExtensions.h"

namespace PVA::GUI {
namespace {

bool Refuse(const char* text)
{
    Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, text));
    return false;
}

} // namespace

bool SupportMessageSender::IsEmailInvalid(const std::string& email)
{
    // The address is optional, so a blank one passes; anything else must satisfy EmailAddressRule.
    return !Network::StringExtensions::Trim(email).empty() && !EmailAddressRule::Checked(email);
}

bool SupportMessageSender::IsMessageValid(const std::string& message, const std::string& email)
{
    if (Network::StringExtensions::Trim(message).empty()) {
        return Refuse(EmptyMessageText);
    }
    if (IsEmailInvalid(email)) {
        return Refuse(InvalidAddressText);
    }
    return true;
}

bool SupportMessageSender::TrySendMessage(const std::string& message, const std::string& email, const ImagesFromGalleryCollection& images,
                                          std::function<void(bool sent)> done)
{
    if (!IsMessageValid(message, email)) {
        return false;
    }
    if (!server_ || server_->Settings().WebApiUrl.empty()) {
        return Refuse(NoAddressText);
    }
    if (server_->IsSendingSupportMessage()) {
        return Refuse(BusyText);
    }
    // The archive is built after the last refusal, so a refused message costs no zipping.
    Network::AttachmentInfo attachment{images.GetAttachmentsAsZip(), "Attachments"};
    // By now Checked fails only for a blank address, which is sent as an empty string.
    server_->SendSupportMessage({message, EmailAddressRule::Checked(email).value_or("")}, attachment, std::move(done));
    return true;
}

} // namespace PVA::GUI
