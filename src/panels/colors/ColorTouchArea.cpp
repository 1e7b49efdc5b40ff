/*
 * Turns pointer events into colour changes: press and drag both reach SetTouched, which sets the
 * picker's touch phase around SetFromScreen, so the picker can tell a new touch from a continued
 * one.
 */
#include "panels/colors/ColorTouchArea.h"

#include "engine/scene/PointerEventData.h"

namespace PVA::GUI {

void ColorTouchArea::OnPointerDown(engine::PointerEventData& data) { SetTouched(ColorPickerView::Touch::Down, data.position); }

void ColorTouchArea::OnInitializePotentialDrag(engine::PointerEventData& data) { data.useDragThreshold = false; }

void ColorTouchArea::OnDrag(engine::PointerEventData& data) { SetTouched(ColorPickerView::Touch::Moving, data.position); }

void ColorTouchArea::SetTouched(ColorPickerView::Touch touch, engine::Vector2 screen)
{
    picker_->SetTouch(touch);
    SetFromScreen(screen);
    // Back to None, so a change from elsewhere is not taken for part of this touch.
    picker_->SetTouch(ColorPickerView::Touch::None);
}

} // namespace PVA::GUI
