#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace pva_test {

// The last component of that kind on an object that is shown, over the whole scene.
template <class T>
T* ShownComponent(const engine::Scene& scene)
{
    T* found = nullptr;
    for (auto* root : scene.Roots()) {
        root->ForEachInHierarchy([&found](engine::SceneObject& object) {
            if (auto* component = object.GetComponent<T>(); component && object.ActiveInHierarchy()) {
                found = component;
            }
        });
    }
    return found;
}

} // namespace pva_test
