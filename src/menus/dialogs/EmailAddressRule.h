#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace PVA::GUI {

// The address test of the share, send-to-e-mail and support dialogs. The pattern used to be
// searched anywhere in the text, which was then sent as typed; now the trimmed text must be one
// address from end to end, and that trimmed text is what is sent.
class EmailAddressRule {
public:
    static constexpr const char* EMAIL_PATTERN = "\\w+([-+.]\\w+)*@\\w+([-.]\\w+)*\\.\\w+([-.]\\w+)*";

    // The address to send, or nothing when the text is not one address.
    static std::optional<std::string> Checked(std::string_view typed);
};

} // namespace PVA::GUI
