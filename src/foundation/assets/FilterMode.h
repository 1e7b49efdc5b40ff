#pragma once

namespace MerrowinLab::Utils {

// How a texture is sampled when it is resized.
enum class FilterMode {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
};

} // namespace MerrowinLab::Utils
