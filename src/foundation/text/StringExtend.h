#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PVA::Core {

// Text helpers of the app. Texts are UTF-8.
class StringExtend {
public:
    // "ControlPropertyName" -> "Control property name".
    static std::string ConvertEnumToReadableString(std::string_view text);
    // Standard Base64 of the text's UTF-8 bytes; an empty text comes back unchanged.
    static std::string ToBase64(std::string_view text);
    // The decoded text, or absent when the text is empty or not Base64. Invalid UTF-8 in the
    // decoded bytes becomes U+FFFD.
    static std::optional<std::string> TryParseBase64(std::string_view text);
    // The decoded bytes, or absent when the text is empty or not Base64 (white space ignored).
    static std::optional<std::vector<std::uint8_t>> TryDecodeBase64(std::string_view text);
};

} // namespace PVA::Core
