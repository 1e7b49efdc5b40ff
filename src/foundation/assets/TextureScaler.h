#pragma once

#include "engine/scene/Texture.h"
#include "foundation/assets/FilterMode.h"

namespace MerrowinLab::Utils {

// Resizes textures in place, resampling their pixels.
class TextureScaler {
public:
    // Point takes the nearest pixel; Bilinear blends the four nearest; Trilinear also averages
    // the source pixels each new pixel covers, so shrinking a photo keeps its detail smooth.
    // Throws std::invalid_argument for a size that is not positive.
    static void Scale(engine::Texture& texture, int width, int height, FilterMode mode);
};

} // namespace MerrowinLab::Utils
