#pragma once

#include <string_view>

namespace PVA::GUI {

// What the app settings popup accepts as the desktop's host: an IPv4 or IPv6 address, or a host
// name of letters, digits and inner hyphens in dot-separated labels (at most 253 characters).
class HostAddressRule {
public:
    static bool IsHostOrAddress(std::string_view text);
};

} // namespace PVA::GUI
