#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RaycastResult.h"

#include <vector>

namespace engine {

// Finds the graphics of its canvas (the Canvas on the same object; graphics whose nearest canvas
// is that one) under a screen point, front to back. A nested canvas needs its own raycaster.
// The event system asks every enabled raycaster.
class GraphicRaycaster : public Component {
public:
    // What else may block hits in front of the graphics. This runtime has no physics objects, so
    // every value behaves as None; the setting is kept for views that author it.
    enum class BlockingObjects { None, TwoD, ThreeD, All };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GraphicRaycaster>(*this); }

    BlockingObjects Blocking() const { return blocking_; }
    void SetBlocking(BlockingObjects value) { blocking_ = value; }

    // Appends the hits to `out`, front to back.
    void Raycast(Vector2 screen, std::vector<RaycastResult>& out);

private:
    BlockingObjects blocking_ = BlockingObjects::None;
};

} // namespace engine
