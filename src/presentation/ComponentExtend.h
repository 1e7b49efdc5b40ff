#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

// Liveness tests on scene objects.
class ComponentExtend {
public:
    // Null, destroyed, or destroy pending; a failing test also counts as disposed.
    static bool IsDisposed(const engine::Component* component);
    static bool IsDisposed(const engine::SceneObject* object);
};

} // namespace PVA::GUI
