/*
 * Holds the drawing state shared by graphics and decides whether a screen point may hit one.
 * Setters of colour and renderer alpha mark drawing dirty only on a real change. Raycast climbs
 * from the owner towards the root and lets raycast filters on the way veto the hit.
 */
#include "engine/scene/Graphic.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/ICanvasRaycastFilter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Graphic::SetColor(Color color)
{
    if (color_ == color) {
        return;
    }
    color_ = color;
    MarkDrawDirty();
}

void Graphic::SetAlpha(float alpha)
{
    Color c = color_;
    c.a = alpha;
    SetColor(c);
}

void Graphic::SetRendererAlpha(float alpha)
{
    if (rendererAlpha_ == alpha) {
        return;
    }
    rendererAlpha_ = alpha;
    MarkDrawDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material)
{
    material_ = std::move(material);
    MarkDrawDirty();
}

// The search starts at the graphic's own object, so a canvas there wins over those above.
Canvas* Graphic::GetCanvas() const
{
    for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
        if (Canvas* c = Canvas::EnabledOn(*o)) {
            return c;
        }
    }
    return nullptr;
}

bool Graphic::Raycast(Vector2 screen) const
{
    if (!IsActiveAndEnabled()) {
        return false;
    }
    bool ignoreParentGroups = false;
    for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
        bool stop = false;
        for (int i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->GetComponentAt(i);
            const unsigned roles = c.Roles();
            // Only ends the climb after this object: its remaining filters must still be asked.
            if ((roles & RoleCanvas) && static_cast<Canvas&>(c).OverrideSorting()) {
                stop = true;
            }
            if (!(roles & RoleRaycastFilter) || c.IsDestroyPending()) {
                continue;
            }
            const ICanvasRaycastFilter& filter = *c.AsRaycastFilter();
            if (roles & RoleCanvasGroup) {
                const auto& group = static_cast<const CanvasGroup&>(c);
                if (!group.Enabled() || ignoreParentGroups) {
                    continue;
                }
                // Set after the group passed the check above, so this group still has its say
                // while later ones are skipped. Filters that are not canvas groups keep counting.
                if (group.IgnoreParentGroups()) {
                    ignoreParentGroups = true;
                }
            }
            if (!filter.IsRaycastLocationValid(screen)) {
                return false;
            }
        }
        if (stop) {
            break;
        }
    }
    return true;
}

} // namespace engine
