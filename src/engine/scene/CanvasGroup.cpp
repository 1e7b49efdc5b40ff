/*
 * Setters that affect drawing mark it dirty, and interaction is decided by walking up from an
 * object through its enabled groups.
 */
#include "engine/scene/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha)
{
    if (alpha_ == alpha) {
        return;
    }
    alpha_ = alpha;
    MarkDrawDirty();
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    ignoreParentGroups_ = value;
    MarkDrawDirty();
}

bool CanvasGroup::GroupsAllowInteraction(const SceneObject& object)
{
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) {
                continue;
            }
            if (!g->Interactable()) {
                return false;
            }
            // Acted on only after the object's other groups are checked, so a non-interactable one
            // beside it still blocks, whatever their order.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) {
            break;
        }
    }
    return true;
}

} // namespace engine
