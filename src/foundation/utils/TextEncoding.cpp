#include "foundation/utils/TextEncoding.h"

namespace MerrowinLab::Utils {

std::size_t TextEncoding::Decode(std::string_view text, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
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
        codePoint = ReplacementCharacter;
        return 1;
    }
    std::size_t i = 1;
    for (; i < length && i < text.size(); ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            break;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (i < length || value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        codePoint = ReplacementCharacter;
        return i;
    }
    codePoint = value;
    return length;
}

std::u16string TextEncoding::ToUtf16(std::string_view utf8)
{
    std::u16string result;
    result.reserve(utf8.size());
    ForEachUtf16CodeUnit(utf8, [&](char16_t unit) { result.push_back(unit); });
    return result;
}

} // namespace MerrowinLab::Utils
