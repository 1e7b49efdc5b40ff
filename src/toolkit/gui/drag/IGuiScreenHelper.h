#pragma once

#include "engine/scene/Vector2.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace PVA::GUI {

// What the drag and pan handlers need of the view layer's screen service: GUI positions have
// their origin at the canvas centre, y up.
class IGuiScreenHelper {
public:
    virtual ~IGuiScreenHelper() = default;
    // Screen pixels per GUI unit, across and up.
    virtual engine::Vector2 ScreenToGuiAspect() const = 0;
    virtual engine::Vector2 ScreenPosToGui(engine::Vector2 screenPos) const = 0;
    // Pushes the view back inside the screen.
    virtual void NormalizeGuiContent(engine::RectTransform& rect, engine::Vector2 customOffset) const = 0;
};

} // namespace PVA::GUI
