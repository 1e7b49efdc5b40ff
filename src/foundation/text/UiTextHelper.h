#pragma once

#include <string>
#include <string_view>

namespace MerrowinLab::Utils {

// The markers label views put after a text cut to fit, and the '|' line-break mask of authored texts.
class UiTextHelper {
public:
    // Zero-width no-break space (UTF-8): invisible, so a marker cannot be confused with typed dots.
    static constexpr std::string_view SPECIAL_CHARACTER = "\xEF\xBB\xBF";
    static constexpr std::string_view MASKING_SUBSTRING = "..\n";
    static constexpr std::string_view MASKING_SUBSTRING_SIMPLE = "..";
    static constexpr char NEW_LINE_MASK = '|';

    // The truncation marker: SPECIAL_CHARACTER + MASKING_SUBSTRING.
    static std::string GetSpecialString();
    // The simple marker: SPECIAL_CHARACTER + MASKING_SUBSTRING_SIMPLE.
    static std::string GetSimpleSpecialString();
    static std::string ClearSpecialString(std::string_view text);
    static std::string ClearSimpleSpecialString(std::string_view text);
    // Characters label views cut from a too-long text before appending a marker.
    static int GetSpecialStringLength();
    static int GetSimpleSpecialStringLength();
    static std::string ReplaceMaskWithNewLine(std::string_view text);
};

} // namespace MerrowinLab::Utils
