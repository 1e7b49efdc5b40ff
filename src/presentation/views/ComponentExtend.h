#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

// Liveness tests on scene objects.
class ComponentExtend {
public:
    // Null, destroyed, or destroy pending; a failing test also counts as disposed.
    static bool IsDisposed(const engine::Component* component);
    static bool IsDisposed(const engine::SceneObject* object);

    // The first T of `object` (null for none), remembered in `found`: what an earlier call found,
    // still alive on that object, is that same component, so the cast over the object's
    // components (costly on views of many bases) runs only when it is missing.
    template <class T>
    static T* FindOn(engine::SceneObject* object, engine::Handle<T>& found)
    {
        const T* known = found.Get();
        if (!object || !known || &known->Owner() != object || known->IsDestroyPending()) {
            found = object ? object->GetComponent<T>() : nullptr;
        }
        return found.Get();
    }
};

} // namespace PVA::GUI
