#pragma once

#include "engine/scene/Color.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class UiCheckbox;

// The kit's checkbox as every code-built view draws it, centred in the object: a rounded frame, a
// rounded fill that flashes on a change and a check mark inside the frame. The whole object takes
// touches; the parts are only drawn. The theme gives the sizes when the checkbox initialises.
class CheckboxShape {
public:
    static UiCheckbox& Build(engine::Scene& scene, engine::SceneObject& object, engine::Color color);
};

} // namespace PVA::GUI
