#pragma once

#include "engine/scene/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The look of a stretch of text that tags changed from the component's own settings.
struct RichStyle {
    bool bold = false;
    bool italic = false;
    float size = 0;          // absolute size; 0 when not set
    float sizeScale = 1;     // relative size ("<size=150%>")
    std::optional<Color> color;
    int link = -1;           // index into RichText::links

    bool operator==(const RichStyle&) const = default;
    float SizeFor(float baseSize) const { return size > 0 ? size : baseSize * sizeScale; }
};

struct RichLink {
    std::string id;
    int firstCharacter = 0; // visible index
    int length = 0;
};

// A text with its tags taken out. Positions are UTF-16 units of the visible text.
struct RichText {
    std::u16string text;
    std::vector<int> sourceIndex;          // per visible unit: where it stands in the tagged text
    std::vector<std::uint16_t> styleIndex; // per visible unit: index into styles
    std::vector<RichStyle> styles{RichStyle{}};
    std::vector<RichLink> links;

    const RichStyle& StyleAt(std::size_t i) const { return styles[styleIndex[i]]; }
};

} // namespace engine
