#pragma once

#include "model/controls/kinds/ToggleBarAlignmentStrategy.h"

namespace PVA::Core::Models {

// Buttons stacked downwards.
class ToggleBarAlignmentStrategyRight final : public ToggleBarAlignmentStrategy {
public:
    using ToggleBarAlignmentStrategy::ToggleBarAlignmentStrategy;
    engine::Vector2 GetButtonPosition(int index) override;
    GSize CalculateButtonSize() override;
};

} // namespace PVA::Core::Models
