#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Vector2.h"
#include "panels/colors/ColorPickerView.h"

namespace PVA::GUI {

// A part of the colour picker that a touch or a drag sets: the value follows the finger from its
// first move, without the drag threshold. What one touch sets is told to the picker as one change.
class ColorTouchArea : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IInitializePotentialDragHandler,
                       public engine::IDragHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    virtual void SetFromScreen(engine::Vector2 screen) = 0;

protected:
    ColorPickerView* picker_ = nullptr;

private:
    void SetTouched(ColorPickerView::Touch touch, engine::Vector2 screen);
};

} // namespace PVA::GUI
