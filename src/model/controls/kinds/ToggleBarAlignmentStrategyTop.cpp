#include "model/controls/kinds/ToggleBarAlignmentStrategyTop.h"

namespace PVA::Core::Models {

engine::Vector2 ToggleBarAlignmentStrategyTop::GetButtonPosition(int index)
{
    const auto corner = GetButtonStartCorner();
    return {corner.x + static_cast<float>(index) * GetButtonFreeSpace().width / ButtonCount(), corner.y};
}

GSize ToggleBarAlignmentStrategyTop::CalculateButtonSize()
{
    const auto free = GetButtonFreeSpace();
    return GSize(free.width / ButtonCount(), free.height);
}

} // namespace PVA::Core::Models
