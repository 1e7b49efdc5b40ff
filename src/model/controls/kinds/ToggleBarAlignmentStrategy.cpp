#include "model/controls/kinds/ToggleBarAlignmentStrategy.h"

#include "model/contracts/IControlFacade.h"
#include "model/controls/kinds/AlignButtons.h"
#include "model/controls/kinds/ButtonModel.h"
#include "model/controls/kinds/ToggleBarModel.h"

#include <algorithm>

namespace PVA::Core::Models {

void ToggleBarAlignmentStrategy::Align()
{
    AlignButtons(ToggleBarModel_.Buttons(), [this] { return CalculateButtonSize(); },
        [this](int index) { return GetButtonPosition(index); });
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

} // namespace PVA::Core::Models
