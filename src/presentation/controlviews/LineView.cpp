/*
 * Raises each side of a requested size to MinSide at least, so {10, 200} becomes {50, 200}.
 */
#include "presentation/controlviews/LineView.h"

#include <algorithm>

namespace PVA::GUI {

void LineView::SetSizeDelta(engine::Vector2 size)
{
    ControlView::SetSizeDelta({std::max(size.x, MinSide), std::max(size.y, MinSide)});
}

} // namespace PVA::GUI
