/*
 * Converts screen moves to GUI units and keeps rectangles between the bars through the screen
 * helper, doing without it while there is none.
 */
#include "panels/framework/PanelDragUnits.h"

#include "presentation/grid/ScreenHelper.h"

namespace PVA::GUI {

engine::Vector2 PanelDragUnits::ToGui(engine::Vector2 screenDelta)
{
    const auto* screen = ScreenHelper::Instance();
    const float ratio = screen != nullptr ? screen->ScreenToGuiAspect().width : 0.0f;
    // With a ratio of 3, a move of (30, -12) becomes (10, -4). A ratio of 0 or less is not divided
    // by.
    return ratio > 0 ? screenDelta / ratio : screenDelta;
}

void PanelDragUnits::KeepBetweenBars(engine::RectTransform& rect)
{
    if (const auto* screen = ScreenHelper::Instance()) {
        screen->NormalizeGuiContent_IncludeUiPanels(rect, 0);
    }
}

} // namespace PVA::GUI
