/*
 * Takes both the clip area and the hit test from this object's own transform; while inactive or
 * disabled it neither clips nor rejects points.
 */
#include "engine/scene/RectMask2D.h"

#include "engine/scene/RectTransform.h"

namespace engine {

std::optional<ClipQuad> RectMask2D::ClipArea() const
{
    if (!IsActiveAndEnabled()) {
        return std::nullopt;
    }
    return Transform().GetWorldCorners();
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screen) const
{
    if (!IsActiveAndEnabled()) {
        return true;
    }
    return Transform().ContainsScreenPoint(screen);
}

} // namespace engine
