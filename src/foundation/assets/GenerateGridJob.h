#pragma once

#include "engine/scene/Texture.h"
#include "foundation/utils/Color32.h"

#include <array>

namespace MerrowinLab::Utils {

// Paints the editor grid into a texture, one pixel per index, so the pixels can be spread over
// worker threads. Pixel indices count rows from the bottom, like sprite rects.
struct GenerateGridJob {
    std::array<int, 2> padding{}; // line thickness in pixels along x and y
    int texWidth = 0;
    int texHeight = 0;
    Color32 colorBack;  // tile fill
    Color32 colorFront; // lines
    engine::Texture* colors = nullptr;
    float tileWidth = 0;
    float tileHeight = 0;
    float paddingRatioX = 0;
    float paddingRatioY = 0;

    void Execute(int index) const;
    // Runs Execute for every pixel on worker threads and returns when all are done.
    void Run() const;
};

} // namespace MerrowinLab::Utils
