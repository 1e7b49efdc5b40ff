#pragma once

#include <functional>
#include <string>

namespace PVA::Network {
class RemoteServer;
} // namespace PVA::Network

namespace PVA::GUI {

class ImagesFromGalleryCollection;

// Checks a support message and hands it, with its images as one archive named "Attachments", to
// the web API client. Every refusal is a warning toast; none of them sends anything.
class SupportMessageSender {
public:
    static constexpr const char* EmptyMessageText = "Enter message to support";
    static constexpr const char* InvalidAddressText = "Enter valid email address";
    // A second message while one was sending used to be dropped without a word.
    static constexpr const char* BusyText = "A message to support is still being sent";
    static constexpr const char* NoAddressText = "No support address is set: nothing was sent";

    explicit SupportMessageSender(Network::RemoteServer* server) : server_(server) {}

    static bool IsEmailInvalid(const std::string& email);
    static bool IsMessageValid(const std::string& message, const std::string& email);
    // True when the message was handed over; done runs when its sending has ended.
    bool TrySendMessage(const std::string& message, const std::string& email, const ImagesFromGalleryCollection& images, std::function<void(bool sent)> done);

private:
    Network::RemoteServer* server_;
};

} // namespace PVA::GUI
