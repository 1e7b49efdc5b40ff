#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ICanvasRaycastFilter.h"
#include "engine/scene/IClipper.h"

namespace engine {

// Clips the subtree to this object's rectangle, drawing and hits alike; needs no graphic.
class RectMask2D : public Component, public IClipper, public ICanvasRaycastFilter {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }

    std::optional<ClipQuad> ClipArea() const override;
    bool IsRaycastLocationValid(Vector2 screen) const override;
};

} // namespace engine
