#pragma once

#include "engine/scene/Color.h"

#include <map>
#include <string>

namespace engine {

// A run-time material: the name of a shader the renderer knows (e.g. a grid routine), its
// colour parameters by name ("_Color", "_GridColor") and its render queue.
struct Material {
    std::string shader;
    std::map<std::string, Color> colors;
    int renderQueue = 3000;

    void SetColor(const std::string& name, Color value) { colors[name] = value; }
    Color GetColor(const std::string& name) const
    {
        auto it = colors.find(name);
        return it == colors.end() ? Color{} : it->second;
    }
};

} // namespace engine
