#include "panels/framework/PanelUiDragHandler.h"

#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "panels/framework/PanelDragUnits.h"

namespace PVA::GUI {

void PanelUiDragHandler::OnDrag(engine::PointerEventData& data)
{
    const auto delta = PanelDragUnits::ToGui(data.delta);
    auto& rect = Transform();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + delta);
    PanelDragUnits::KeepBetweenBars(rect);
    OnDragAction.Invoke(delta);
}

} // namespace PVA::GUI
