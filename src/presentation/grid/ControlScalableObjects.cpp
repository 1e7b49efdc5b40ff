/*
 * Applies one absolute scale to a list of objects held by handle.
 */
#include "presentation/grid/ControlScalableObjects.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

void ControlScalableObjects::RemapReferences(const engine::CloneMap& map)
{
    // A copied component still holds the source's handles; without this remap, scaling the clone
    // would resize the source's objects.
    for (auto& object : ObjectsToScale) {
        object = map.Map(object.Get());
    }
}

void ControlScalableObjects::Scale(engine::Vector3 scale)
{
    for (const auto& object : ObjectsToScale) {
        if (engine::SceneObject* target = object.Get()) {
            target->Transform().SetLocalScale(scale);
        }
    }
}

} // namespace PVA::GUI
