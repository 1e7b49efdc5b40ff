/*
 * Decides whether a text can serve as a host by trying it as a numeric address first and then
 * label by label as a name. It checks the form only; nothing is resolved or contacted.
 */
#include "menus/popups/HostAddressRule.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace PVA::GUI {
namespace {

bool IsAddress(const std::string& text)
{
    // Sixteen bytes hold an IPv6 address, the larger of the two results.
    unsigned char buffer[16];
    return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

bool IsLabel(std::string_view label)
{
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
        return false;
    }
    // The unsigned char parameter matters: isalnum is undefined for negative char values.
    return std::all_of(label.begin(), label.end(), [](unsigned char c) { return std::isalnum(c) != 0 || c == '-'; });
}

} // namespace

bool HostAddressRule::IsHostOrAddress(std::string_view text)
{
    if (text.empty() || text.size() > 253) {
        return false;
    }
    if (IsAddress(std::string(text))) {
        return true;
    }
    // Digits and dots only would be a mistyped address ("300.1.1.1"), not a name.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0 || c == '.'; })) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        // For "my-pc.local" the dot at 5 gives "my-pc", then start 6 gives "local". A leading,
        // doubled or trailing dot yields an empty label, which IsLabel refuses.
        if (!IsLabel(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        start = dot + 1;
    }
}

} // namespace PVA::GUI
