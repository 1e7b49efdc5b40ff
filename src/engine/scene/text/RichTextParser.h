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
    static RichText Parse(std::u16string_view source, bool richText);
    // "#hex" as a colour; absent when malformed.
    static std::optional<Color> ParseHexColor(std::u16string_view text);
};

} // namespace engine
