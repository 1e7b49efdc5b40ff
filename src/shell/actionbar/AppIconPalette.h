#pragma once

#include "engine/scene/Color.h"

#include <vector>

namespace engine {
struct Sprite;
} // namespace engine

namespace PVA::GUI {

// The app icon's palette for the widget editor: the first opaque pixel, then, from the most
// saturated pixels down, each colour that differs enough in hue, saturation, value and luma from
// the last one taken and in hue and value from every one taken.
class AppIconPalette {
public:
    // The texture holding the sprite, rows from the bottom, each left to right.
    static std::vector<engine::Color> Compute(const engine::Sprite& sprite);
    static std::vector<engine::Color> Compute(const std::vector<engine::Color>& pixels);
};

} // namespace PVA::GUI
