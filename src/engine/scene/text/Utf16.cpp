/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. FromUtf8 repeatedly decodes the
 * front of the remaining bytes and splits large code points into surrogate pairs; ToUtf8 joins the
 * pairs again and writes bytes. Bad input in either direction turns into the replacement character
 * instead of an error, so damaged text does not survive a round trip unchanged.
 */
#include "engine/scene/text/Utf16.h"

namespace engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::size_t Utf16::DecodeUtf8(std::string_view text, char32_t& out)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest code point that needs this length. The bytes C0 80 decode to 0, below 0x80, so
    // the over-long form is rejected in the final check.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        out = Replacement;
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            out = Replacement;
            // Stops before the offending byte so that it is decoded afresh: E2 41 yields one
            // replacement character for E2, then the letter A.
            return i;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    out = (value < minimum || value > 0x10FFFF || surrogate) ? Replacement : value;
    return length;
}

std::u16string Utf16::FromUtf8(std::string_view utf8)
{
    std::u16string out;
    // Enough for any input, since a sequence never yields more units than it has bytes.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        i += DecodeUtf8(utf8.substr(i), cp);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // The 20 bits left after the subtraction are split ten and ten: U+1F600 gives 0xF600,
            // hence D83D and DE00.
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    std::size_t i = 0;
    while (i < utf16.size()) {
        std::size_t units = 1;
        AppendUtf8(out, CodePointAt(utf16, i, units));
        i += units;
    }
    return out;
}

char32_t Utf16::CodePointAt(std::u16string_view text, std::size_t index, std::size_t& units)
{
    const char16_t unit = text[index];
    units = 1;
    if (IsHighSurrogate(unit) && index + 1 < text.size() && IsLowSurrogate(text[index + 1])) {
        units = 2;
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(text[index + 1]) - 0xDC00);
    }
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
        return Replacement;
    }
    return unit;
}

} // namespace engine
