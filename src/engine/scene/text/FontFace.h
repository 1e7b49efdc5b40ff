#pragma once

#include <functional>
#include <string>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

inline constexpr bool IsBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldAndItalic; }
inline constexpr bool IsItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldAndItalic; }
inline constexpr FontStyle MakeFontStyle(bool bold, bool italic)
{
    return bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Normal);
}

// A font family (the file name stem of its regular face, "DejaVuSans") in one style.
struct FontFace {
    static constexpr const char* DefaultFamily = "DejaVuSans";

    std::string family = DefaultFamily;
    FontStyle style = FontStyle::Normal;

    bool operator==(const FontFace&) const = default;
};

struct FontFaceHash {
    std::size_t operator()(const FontFace& f) const
    {
        return std::hash<std::string>()(f.family) * 31 + static_cast<std::size_t>(f.style);
    }
};

} // namespace engine
