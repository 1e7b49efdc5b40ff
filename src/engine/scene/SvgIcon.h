#pragma once

#include "engine/scene/Vector2.h"

#include <memory>
#include <string>

namespace engine {

// A vector icon: the SVG document (text) that the renderer rasterises at the size drawn.
// `size` is the document's natural size in pixels, used for preserve-aspect and preferred size.
struct SvgIcon {
    std::string name;
    std::string document;
    Vector2 size{24, 24};

    // The renderer multiplies an icon by its tint, so a shape drawn in the default black stays black
    // whatever the tint: a copy whose shapes default to white shows the tint as its colour. An icon
    // that names its own fills keeps them.
    static std::shared_ptr<const SvgIcon> Tintable(const SvgIcon& icon)
    {
        auto copy = std::make_shared<SvgIcon>(icon);
        if (const auto root = copy->document.find("<svg"); root != std::string::npos && copy->document.find("fill=") == std::string::npos) {
            copy->document.insert(root + 4, " fill=\"#FFFFFF\"");
        }
        return copy;
    }
};

} // namespace engine
