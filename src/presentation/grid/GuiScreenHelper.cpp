/*
 * Forwards each call to the ScreenHelper, which is held by reference and so must outlive this
 * object; only the aspect is repacked, width as x and height as y.
 */
#include "presentation/grid/GuiScreenHelper.h"

#include "presentation/grid/ScreenHelper.h"

namespace PVA::GUI {

engine::Vector2 GuiScreenHelper::ScreenToGuiAspect() const
{
    const auto aspect = screen_.ScreenToGuiAspect();
    return {aspect.width, aspect.height};
}

engine::Vector2 GuiScreenHelper::ScreenPosToGui(engine::Vector2 screenPos) const
{
    return screen_.ScreenPosToGui(screenPos);
}

void GuiScreenHelper::NormalizeGuiContent(engine::RectTransform& rect, engine::Vector2 customOffset) const
{
    screen_.NormalizeGuiContent(rect, customOffset);
}

} // namespace PVA::GUI
