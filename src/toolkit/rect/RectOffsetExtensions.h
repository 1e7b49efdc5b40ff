#pragma once

#include "engine/scene/RectOffset.h"

namespace PVA::Core::Models {

// Scaled copies of padding records; halves round to the even neighbour.
class RectOffsetExtensions {
public:
    static engine::RectOffset ScaleTop(const engine::RectOffset& rectOffset, float scale);
    static engine::RectOffset ScaleBottom(const engine::RectOffset& rectOffset, float scale);
};

} // namespace PVA::Core::Models
