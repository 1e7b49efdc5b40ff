#pragma once

#include <cstdint>

namespace PVA::Core {

// Where an icon lookup found its picture.
enum class SpriteDataType : std::int32_t {
    Image = 0,
    Svg = 1,
};

} // namespace PVA::Core
