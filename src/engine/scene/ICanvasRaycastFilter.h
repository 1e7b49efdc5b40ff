#pragma once

#include "engine/scene/Vector2.h"

namespace engine {

// A component on a graphic's object or its parents that can veto a hit at a screen point.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screen) const = 0;
};

} // namespace engine
