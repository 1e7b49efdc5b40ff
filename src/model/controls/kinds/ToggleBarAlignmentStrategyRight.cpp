#include "model/controls/kinds/ToggleBarAlignmentStrategyRight.h"

namespace PVA::Core::Models {

engine::Vector2 ToggleBarAlignmentStrategyRight::GetButtonPosition(int index)
{
    const auto corner = GetButtonStartCorner();
    return {corner.x, corner.y + static_cast<float>(index) * GetButtonFreeSpace().height / ButtonCount()};
}

GSize ToggleBarAlignmentStrategyRight::CalculateButtonSize()
{
    const auto free = GetButtonFreeSpace();
    return GSize(free.width, free.height / ButtonCount());
}

} // namespace PVA::Core::Models
