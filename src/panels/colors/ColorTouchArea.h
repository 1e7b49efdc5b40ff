#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Vector2.h"

namespace PVA::GUI {

// A part of the colour picker that a touch or a drag sets: the value follows the finger from its
// first move, without the drag threshold.
class ColorTouchArea : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IInitializePotentialDragHandler,
                       public engine::IDragHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    virtual void SetFromScreen(engine::Vector2 screen) = 0;
};

} // namespace PVA::GUI
