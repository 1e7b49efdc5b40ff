#pragma once

#include <string>
#include <string_view>

namespace NetworkCore {

// Texts on the link are UTF-8; a malformed sequence is read and written as U+FFFD rather than
// failing the message.
class Utf8 {
public:
    static bool IsValid(std::string_view text);
    // Each maximal malformed subsequence becomes one U+FFFD; surrogate code points and overlong
    // forms count as malformed.
    static std::string Sanitize(std::string_view text);
};

} // namespace NetworkCore
