#pragma once

#include "engine/scene/DrawList.h"

#include <optional>

namespace engine {

// A component that clips what is drawn below it (Mask, RectMask2D): the quad, in screen pixels,
// when it clips now.
class IClipper {
public:
    virtual ~IClipper() = default;
    virtual std::optional<ClipQuad> ClipArea() const = 0;
};

} // namespace engine
