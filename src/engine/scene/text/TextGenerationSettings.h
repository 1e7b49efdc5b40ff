#pragma once

#include "engine/scene/TextAnchor.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/text/FontFace.h"

#include <string>

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate hides the lines that do not fit the height (the first line always shows).
enum class VerticalWrapMode { Truncate, Overflow };

// Everything that decides how a text is laid out, besides the text itself.
struct TextGenerationSettings {
    std::string font = FontFace::DefaultFamily;
    FontStyle fontStyle = FontStyle::Normal;
    float fontSize = 14;
    float lineSpacing = 1;   // multiplies the distance between lines
    float letterSpacing = 0; // pixels added after every character
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;
    bool resizeTextForBestFit = false;
    float resizeTextMinSize = 10;
    float resizeTextMaxSize = 40;
    Vector2 extents;         // the box the text is laid out in

    bool operator==(const TextGenerationSettings&) const = default;
};

} // namespace engine
