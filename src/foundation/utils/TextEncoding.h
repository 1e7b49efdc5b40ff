#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace MerrowinLab::Utils {

// Texts travel as UTF-8; hashes and a few desktop-visible counts work on UTF-16 code units.
class TextEncoding {
public:
    static constexpr char32_t ReplacementCharacter = U'\uFFFD';

    // Calls onCodePoint for every code point of the UTF-8 text; each malformed sequence (bad lead
    // byte, truncated or over-long sequence, surrogate, value above U+10FFFF) yields one U+FFFD.
    template <class F>
    static void ForEachCodePoint(std::string_view utf8, F&& onCodePoint)
    {
        std::size_t i = 0;
        while (i < utf8.size()) {
            char32_t codePoint = 0;
            i += Decode(utf8.substr(i), codePoint);
            onCodePoint(codePoint);
        }
    }

    // Calls onCodeUnit for every UTF-16 code unit of the UTF-8 text.
    template <class F>
    static void ForEachUtf16CodeUnit(std::string_view utf8, F&& onCodeUnit)
    {
        ForEachCodePoint(utf8, [&](char32_t cp) {
            if (cp < 0x10000) {
                onCodeUnit(static_cast<char16_t>(cp));
            } else {
                const char32_t v = cp - 0x10000;
                onCodeUnit(static_cast<char16_t>(0xD800 + (v >> 10)));
                onCodeUnit(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
            }
        });
    }

    static std::u16string ToUtf16(std::string_view utf8);

private:
    // Decodes the code point at the start of text (never empty); returns the bytes consumed.
    static std::size_t Decode(std::string_view text, char32_t& codePoint);
};

} // namespace MerrowinLab::Utils
