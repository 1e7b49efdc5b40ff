/*
 * Supplies the clip area and hit filter of a mask, both taken from the object's own rect.
 */
#include "engine/scene/Mask.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Mask::SetShowMaskGraphic(bool value)
{
    showMaskGraphic_ = value;
    MarkDrawDirty();
}

std::optional<ClipQuad> Mask::ClipArea() const
{
    const Graphic* graphic = Owner().GetComponent<Graphic>();
    if (!IsActiveAndEnabled() || !graphic || !graphic->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    return Transform().GetWorldCorners();
}

bool Mask::IsRaycastLocationValid(Vector2 screen) const
{
    // A disabled mask must accept every point, or it would go on blocking hits without clipping.
    if (!IsActiveAndEnabled()) {
        return true;
    }
    return Transform().ContainsScreenPoint(screen);
}

} // namespace engine
