/*
 * Forwards a component's requests to its owner and scene, and keeps both in step when the
 * component is switched on or off.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

RectTransform& Component::Transform() const
{
    return owner_->Transform();
}

Scene& Component::GetScene() const
{
    return owner_->GetScene();
}

void Component::SetEnabled(bool enabled)
{
    // Repeating the same state must not count the layout controller twice.
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Before attachment only the flag changes, as there is no object or scene to tell.
    if (!owner_) {
        return;
    }
    if (roles_ & RoleLayoutController) {
        owner_->CountLayoutControllers(enabled ? 1 : -1);
    }
    owner_->GetScene().MarkLayoutDirty(*owner_);
    if (enabled) {
        owner_->ActivateComponent(*this);
    } else {
        owner_->DeactivateComponent(*this);
    }
}

void Component::MarkDrawDirty() const
{
    if (owner_) {
        owner_->GetScene().MarkDrawDirty();
    }
}

void Component::MarkLayoutDirty() const
{
    if (owner_) {
        owner_->GetScene().MarkLayoutDirty(*owner_);
    }
}

} // namespace engine
