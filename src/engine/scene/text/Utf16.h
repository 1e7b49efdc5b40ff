#pragma once

#include <string>
#include <string_view>

namespace engine {

// Texts are UTF-8 at the API; positions in text (characters, caret, selection) count UTF-16 code
// units, as the platform this runtime stands in for does. Malformed UTF-8 becomes U+FFFD.
class Utf16 {
public:
    static std::u16string FromUtf8(std::string_view utf8);
    // Decodes the code point at the start of `utf8` (not empty) and returns the bytes it takes;
    // each malformed sequence (bad lead byte, truncated or over-long, surrogate, above U+10FFFF)
    // gives one U+FFFD.
    static std::size_t DecodeUtf8(std::string_view utf8, char32_t& codePoint);
    static std::string ToUtf8(std::u16string_view utf16);
    // The code point starting at `index`, and how many units it takes (1 or 2); a lone
    // surrogate is U+FFFD of one unit.
    static char32_t CodePointAt(std::u16string_view text, std::size_t index, std::size_t& units);
    static bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
    static bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
};

} // namespace engine
