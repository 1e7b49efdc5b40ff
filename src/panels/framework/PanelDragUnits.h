#pragma once

#include "engine/scene/Vector2.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace PVA::GUI {

// What the panels' drag handlers share: the pointer's move in GUI units, and the free area
// between the action bar and the tool bar that a dragged rectangle stays in.
class PanelDragUnits {
public:
    // Both components divided by the screen-to-GUI width ratio (1 before the screen is known).
    static engine::Vector2 ToGui(engine::Vector2 screenDelta);
    static void KeepBetweenBars(engine::RectTransform& rect);
};

} // namespace PVA::GUI
