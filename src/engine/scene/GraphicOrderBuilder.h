#pragma once

#include "engine/scene/DrawList.h"

namespace engine {

class Scene;

// Walks the scene into draw order: canvas batches sorted by sorting layer, then sorting order,
// then hierarchy; inside a batch, graphics in hierarchy order (parents before children).
class GraphicOrderBuilder {
public:
    static void Build(Scene& scene, DrawList& out);
};

} // namespace engine
