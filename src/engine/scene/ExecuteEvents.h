#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Sends one kind of event to the enabled handlers of an object, or of the first object up the
// tree that has one. Handler exceptions are reported by the scene and do not stop the others.
// An offstage object takes no events: a press or drag that began on it ends unheard there.
class ExecuteEvents {
public:
    template <class Handler, class Data>
    static bool Execute(SceneObject* target, Data& data, void (Handler::*method)(Data&))
    {
        if (!target || target->InOffstage()) {
            return false;
        }
        bool handled = false;
        for (Handler* h : target->GetComponents<Handler>()) {
            auto* component = dynamic_cast<Component*>(h);
            if (component && !component->IsActiveAndEnabled()) {
                continue;
            }
            handled = true;
            target->GetScene().Guard("event handler", [&] { (h->*method)(data); });
        }
        return handled;
    }

    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* root)
    {
        for (SceneObject* o = root; o; o = o->Parent()) {
            if (HasHandler<Handler>(*o)) {
                return o;
            }
        }
        return nullptr;
    }

    // Returns the object that handled it, or nullptr.
    template <class Handler, class Data>
    static SceneObject* ExecuteHierarchy(SceneObject* root, Data& data, void (Handler::*method)(Data&))
    {
        SceneObject* target = GetEventHandler<Handler>(root);
        return Execute(target, data, method) ? target : nullptr;
    }

private:
    template <class Handler>
    static bool HasHandler(const SceneObject& o)
    {
        for (Handler* h : o.GetComponents<Handler>()) {
            auto* component = dynamic_cast<Component*>(h);
            if (!component || component->IsActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }
};

} // namespace engine
