#pragma once

#include "engine/scene/Vector2.h"

#include <string>

namespace engine {

// A vector icon: the SVG document (text) that the renderer rasterises at the size drawn.
// `size` is the document's natural size in pixels, used for preserve-aspect and preferred size.
struct SvgIcon {
    std::string name;
    std::string document;
    Vector2 size{24, 24};
};

} // namespace engine
