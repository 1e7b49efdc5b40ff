#pragma once

#include "engine/container/TypeName.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ViewTemplate.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace PVA::GUI::Views {

// The app's view templates, found by the names the settings records give them.
class ViewTemplateCatalogue {
public:
    // Fails with std::invalid_argument naming the template when there is none of that name.
    static const engine::ViewTemplate& Get(std::string_view name);

    // A copy of the named template under `parent`, as its root's component T (fails naming the
    // template when the root has none). Releasing the returned pointer destroys the copy, so a
    // container that holds it leaves no view behind when it is torn down.
    template <class T>
    static std::shared_ptr<T> InstantiateOwned(engine::Scene& scene, std::string_view name, engine::SceneObject* parent)
    {
        engine::SceneObject& copy = scene.Instantiate(Get(name), parent);
        T* component = copy.GetComponent<T>();
        if (!component) {
            scene.DestroyImmediate(copy);
            throw std::invalid_argument("View template \"" + std::string(name) + "\" has no " +
                                        engine::detail::TypeName<T>() + " on its root");
        }
        return std::shared_ptr<T>(component, [object = engine::ObjectHandle(copy)](T*) {
            if (engine::SceneObject* alive = object.Get()) {
                alive->GetScene().DestroyImmediate(*alive);
            }
        });
    }
};

} // namespace PVA::GUI::Views
