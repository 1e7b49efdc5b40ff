#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace PVA::GUI {

// Liveness tests and component look-ups on scene objects.
class ComponentExtend {
public:
    // Null, destroyed, or destroy pending; a failing test also counts as disposed.
    static bool IsDisposed(const engine::Component* component);
    static bool IsDisposed(const engine::SceneObject* object);

    // The first T on the object or below it, in search order; unless includeParent, the
    // components on the object itself are skipped.
    template <class T>
    static T* GetComponentInChildren_Extend(const engine::Component& obj, bool includeInactive, bool includeParent)
    {
        for (T* found : obj.Owner().GetComponentsInChildren<T>(includeInactive)) {
            if (includeParent || &static_cast<engine::Component*>(found)->Owner() != &obj.Owner()) {
                return found;
            }
        }
        return nullptr;
    }

    // Every T on the object and below it, duplicates removed; unless includeParent, only obj
    // itself is left out.
    template <class T>
    static std::vector<T*> GetComponentsInChildren(const engine::Component& obj, bool includeInactive, bool includeParent)
    {
        std::vector<T*> out;
        for (T* found : obj.Owner().GetComponentsInChildren<T>(includeInactive)) {
            const bool isObj = static_cast<const engine::Component*>(found) == &obj;
            if ((includeParent || !isObj) && std::find(out.begin(), out.end(), found) == out.end()) {
                out.push_back(found);
            }
        }
        return out;
    }

    template <class T>
    static std::vector<T*> GetComponentsInChildrenWithName(const engine::Component& obj, const std::string& name,
                                                           bool includeInactive, bool includeParent)
    {
        std::vector<T*> out;
        for (T* found : GetComponentsInChildren<T>(obj, includeInactive, includeParent)) {
            if (static_cast<engine::Component*>(found)->Owner().Name() == name) {
                out.push_back(found);
            }
        }
        return out;
    }
};

} // namespace PVA::GUI
