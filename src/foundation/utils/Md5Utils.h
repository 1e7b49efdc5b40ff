#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace MerrowinLab {

class Md5Utils {
public:
    // MD5 of the text's ASCII bytes (every non-ASCII character counts as '?'), as 32 lower-case
    // hexadecimal digits.
    static std::string ComputeMD5String(std::string_view utf8);
    // MD5 of the bytes, as 32 lower-case hexadecimal digits.
    static std::string ComputeMD5Hex(std::span<const std::uint8_t> bytes);
};

} // namespace MerrowinLab
