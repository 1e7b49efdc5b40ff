#pragma once

#include "model/controls/kinds/TabsAlignmentStrategy.h"

namespace PVA::Core::Models {

// The button strip along the right edge.
class TabsAlignmentStrategyRight final : public TabsAlignmentStrategy {
public:
    using TabsAlignmentStrategy::TabsAlignmentStrategy;

    engine::Vector2 GetButtonPosition(int index) override { return {Width() - Strip() + 1, 1 + static_cast<float>(index) * Height() / ButtonCount()}; }
    GSize CalculateButtonSize() override { return GSize(Strip(), Height() / ButtonCount()); }
    GSize CalculateTabSize() override { return GSize(Width() - Strip(), Height()); }
    engine::Vector2 GetTabsStartCorner() override { return {1, 1}; }
};

} // namespace PVA::Core::Models
