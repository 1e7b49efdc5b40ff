#pragma once

#include "engine/scene/Vector2.h"

namespace engine {

class GraphicRaycaster;
class Graphic;
class SceneObject;

// One graphic under a screen point.
struct RaycastResult {
    SceneObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    GraphicRaycaster* module = nullptr;
    int depth = 0;            // position in the scene's draw order; higher is in front
    int sortingLayer = 0;     // value of the sorting layer of its canvas batch
    int sortingOrder = 0;
    Vector2 screenPosition;

    bool IsValid() const { return gameObject != nullptr; }
};

} // namespace engine
