#pragma once

#include <cstdint>

namespace PVA::GUI {

// How a photo's EXIF orientation says it was taken.
enum class NativeImageOrientation : std::int32_t { Default = 0, FlipHorizontal = 1, FlipVertical = 2, Rotate90 = 3, Rotate180 = 4, Rotate270 = 5 };

} // namespace PVA::GUI
