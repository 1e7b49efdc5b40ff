/*
 * Builds the two truncation markers from the class constants, strips them from texts again, and
 * turns the line-break mask into real line breaks. Each Clear method gets its marker from the
 * matching getter and passes it to RemoveAll, so building and stripping stay in step when a
 * constant changes.
 */
#include "foundation/text/UiTextHelper.h"

namespace MerrowinLab::Utils {
namespace {

// Copies the stretches between markers in one pass; text that forms a marker only after a removal
// is kept. The marker must not be empty, or start would stop advancing and the loop would not end.
std::string RemoveAll(std::string_view text, std::string_view marker)
{
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(marker); found != std::string_view::npos; found = text.find(marker, start)) {
        result.append(text.substr(start, found - start));
        start = found + marker.size();
    }
    result.append(text.substr(start));
    return result;
}

} // namespace

std::string UiTextHelper::GetSpecialString()
{
    return std::string(SPECIAL_CHARACTER) + std::string(MASKING_SUBSTRING);
}

std::string UiTextHelper::GetSimpleSpecialString()
{
    return std::string(SPECIAL_CHARACTER) + std::string(MASKING_SUBSTRING_SIMPLE);
}

std::string UiTextHelper::ClearSpecialString(std::string_view text)
{
    return RemoveAll(text, GetSpecialString());
}

std::string UiTextHelper::ClearSimpleSpecialString(std::string_view text)
{
    // The simple marker is also the beginning of the full one, so clearing it from a text with the
    // full marker leaves that marker's '\n' behind.
    return RemoveAll(text, GetSimpleSpecialString());
}

int UiTextHelper::GetSpecialStringLength()
{
    return static_cast<int>(MASKING_SUBSTRING.size()) - 1;
}

int UiTextHelper::GetSimpleSpecialStringLength()
{
    return static_cast<int>(MASKING_SUBSTRING_SIMPLE.size()) + 1;
}

std::string UiTextHelper::ReplaceMaskWithNewLine(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c == NEW_LINE_MASK) {
            c = '\n';
        }
    }
    return result;
}

} // namespace MerrowinLab::Utils
