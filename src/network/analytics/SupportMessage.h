#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PVA::Network {

// What the user writes in the support dialog.
struct SupportMessage {
    std::string Message;
    std::string Email;
};

// A support message's attachment.
struct AttachmentInfo {
    std::vector<std::uint8_t> content;
    std::string name;

    const std::vector<std::uint8_t>& GetContent() const { return content; }
    const std::string& GetName() const { return name; }
};

} // namespace PVA::Network
