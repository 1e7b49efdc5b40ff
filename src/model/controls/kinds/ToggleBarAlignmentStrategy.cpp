#include "model/controls/kinds/ToggleBarAlignmentStrategy.h"

#include "model/controls/kinds/ButtonModel.h"
#include "model/controls/kinds/ToggleBarModel.h"
#include "presentation/ControlFacade.h"

#include <algorithm>

namespace PVA::Core::Models {

void ToggleBarAlignmentStrategy::Align()
{
    const auto buttons = ToggleBarModel_.Buttons();
    for (const auto& button : buttons) {
        button->ResizeOuter(GSize(1.0f, 1.0f));
        button->Move(engine::Vector2{4, 4});
    }
    int index = 0;
    for (const auto& button : buttons) {
        button->ResizeOuter(CalculateButtonSize());
        button->Move(GetButtonPosition(index++));
    }
}

GSize ToggleBarAlignmentStrategy::GetButtonFreeSpace() const
{
    const auto& facade = ToggleBarModel_.Facade();
    const auto content = facade ? facade->PanelContentSize() : std::nullopt;
    const float cell = ToggleBarModel_.CellSize().Value();
    if (!content || cell <= 0) {
        return GSize(1.0f, 1.0f);
    }
    return GSize(content->x / cell, content->y / cell);
}

float ToggleBarAlignmentStrategy::ButtonCount() const
{
    return static_cast<float>(std::max<std::size_t>(ToggleBarModel_.Buttons().size(), 1));
}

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
