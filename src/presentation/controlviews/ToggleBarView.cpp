/*
 * Ignores the requested size and works out the scroll content's size from the view's current rect.
 * Without a rect the content keeps the size it had.
 */
#include "presentation/controlviews/ToggleBarView.h"

#include "engine/scene/RectTransform.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/grid/GridHelper.h"

namespace PVA::GUI {

void ToggleBarView::SetScrollContentSizeDelta(engine::Vector2 /*size*/)
{
    const engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    const auto facade = FacadeReference();
    const engine::Vector2 padding = GridHelper::GetGridPaddingOffset(facade ? facade->Control() : nullptr);
    const engine::Rect area = rect->GetRect();
    // A 300 by 100 rect with padding (10, 5) gives 280 by 90.
    PanelView::SetScrollContentSizeDelta({area.width - 2 * padding.x, area.height - 2 * padding.y});
}

} // namespace PVA::GUI
