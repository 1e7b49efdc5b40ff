#pragma once

#include <string>
#include <string_view>

namespace PVA::Network {

class StringExtensions {
public:
    // Begins with "cm" or ends with "_ac", "_ic" or "_ca".
    static bool IsMacrotypeContextMenuUid(std::string_view uid);
    // Without leading and trailing white space.
    static std::string Trim(std::string_view text);
};

} // namespace PVA::Network
