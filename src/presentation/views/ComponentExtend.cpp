/*
 * Answers whether an object can still be used; a component also counts as disposed when its owner
 * does.
 */
#include "presentation/views/ComponentExtend.h"

namespace PVA::GUI {

bool ComponentExtend::IsDisposed(const engine::Component* component)
{
    return !component || !component->Alive() || component->IsDestroyPending() || IsDisposed(&component->Owner());
}

bool ComponentExtend::IsDisposed(const engine::SceneObject* object)
{
    return !object || !object->Alive() || object->IsDestroyPending();
}

} // namespace PVA::GUI
