#pragma once

namespace engine {

// A screen's size in device pixels and its pixel density.
struct ScreenSize {
    int width = 0;
    int height = 0;
    float dpi = 160.0f;
};

} // namespace engine
