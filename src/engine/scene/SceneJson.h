#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Scene;
class SceneObject;

// The scene tree as JSON, for tests and debugging: per object its name, tag, active flags,
// rect {x, y, width, height}, world position and children.
class SceneJson {
public:
    static nlohmann::json Dump(const Scene& scene);
    static nlohmann::json Dump(const SceneObject& object);
};

} // namespace engine
