#pragma once

#include "engine/scene/text/RichText.h"

#include <optional>
#include <string_view>

namespace engine {

// Takes the tags out of a text: <b>, <i>, <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA>, <size=N> (pixels)
// or <size=N%>, <link=id> (the id may be quoted), each with its closing tag. A tag it does not
// know, a malformed one and a closing tag without its opening one stay in the text as written.
class RichTextParser {
public:
    // The largest <size=N> in pixels and <size=N%> as a factor; larger ones are held to these,
    // and sizes that are not finite are malformed.
    static constexpr float MaxSize = 256;
    static constexpr float MaxSizeScale = 4;

    static RichText Parse(std::u16string_view source, bool richText);
    // "#hex" as a colour; absent when malformed.
    static std::optional<Color> ParseHexColor(std::u16string_view text);
};

} // namespace engine
