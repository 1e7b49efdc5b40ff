#pragma once

#include <string_view>

namespace PVA::Network {

class StringExtensions {
public:
    // Begins with "cm" or ends with "_ac", "_ic" or "_ca".
    static bool IsMacrotypeContextMenuUid(std::string_view uid);
};

} // namespace PVA::Network
