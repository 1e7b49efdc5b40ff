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
    // A space before every capital A to Z but the first character.
    static std::string AddSpacesToCamelCase(std::string_view input);
    // Every byte outside the URI unreserved and reserved sets as "%" and two hex digits.
    static std::string ToUri(std::string_view text);
    // At most 70 UTF-16 units; a surrogate pair is never split.
    static std::string TrimTo70Characters(std::string_view input);
    // A toast of the general-success kind with the message.
    static void NotifyUserSuccess(const std::string& message);
    // The first character lower-cased (ASCII), the rest unchanged.
    static std::string ToLowerFirst(std::string_view value);
    // Every ASCII letter in lower case.
    static std::string ToLowerAscii(std::string_view value);
};

} // namespace PVA::Network
