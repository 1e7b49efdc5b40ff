#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

// A view template written as code: Scene::Instantiate makes the root object (named `name`,
// inactive while `build` runs so no hook sees a half-built view), calls `build` on it to add
// components and children, then sets the root active as `active` says. `build` must not change
// the root's own active flag.
struct ViewTemplate {
    std::string name;
    std::function<void(SceneObject& root)> build;
    bool active = true;
};

} // namespace engine
