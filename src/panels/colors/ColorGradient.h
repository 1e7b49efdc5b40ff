#pragma once

#include "engine/scene/Color.h"

#include <functional>
#include <memory>

namespace engine {
struct Sprite;
} // namespace engine

namespace PVA::GUI {

// A small picture of colours for the colour picker's tracks and box: each pixel takes the colour
// of its place, x and y from 0 (left, bottom) to 1 (right, top). A new texture each time, so the
// renderer never draws a stale one from its cache.
class ColorGradient {
public:
    static std::shared_ptr<engine::Sprite> Make(int width, int height, const std::function<engine::Color(float x, float y)>& colorAt);
};

} // namespace PVA::GUI
