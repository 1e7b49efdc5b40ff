#pragma once

#include "engine/scene/Color.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class UiSwitch;

// The kit's switch as every code-built view draws it, over the whole object: a rounded track a
// little shorter than the round thumb that slides along it, both hidden from touches. The switch
// takes its own sizes, not the theme's.
class SwitchShape {
public:
    static UiSwitch& Build(engine::Scene& scene, engine::SceneObject& object, engine::Color track, engine::Color thumb);
};

} // namespace PVA::GUI
