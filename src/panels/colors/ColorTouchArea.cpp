#include "panels/colors/ColorTouchArea.h"

#include "engine/scene/PointerEventData.h"

namespace PVA::GUI {

void ColorTouchArea::OnPointerDown(engine::PointerEventData& data) { SetFromScreen(data.position); }

void ColorTouchArea::OnInitializePotentialDrag(engine::PointerEventData& data) { data.useDragThreshold = false; }

void ColorTouchArea::OnDrag(engine::PointerEventData& data) { SetFromScreen(data.position); }

} // namespace PVA::GUI
