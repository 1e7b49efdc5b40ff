#pragma once

#include "model/controls/kinds/TabsAlignmentStrategy.h"

namespace PVA::Core::Models {

// The button strip along the top edge.
class TabsAlignmentStrategyTop final : public TabsAlignmentStrategy {
public:
    using TabsAlignmentStrategy::TabsAlignmentStrategy;

    engine::Vector2 GetButtonPosition(int index) override { return {1 + static_cast<float>(index) * Width() / ButtonCount(), 1}; }
    GSize CalculateButtonSize() override { return GSize(Width() / ButtonCount(), Strip()); }
    GSize CalculateTabSize() override { return GSize(Width(), Height() - Strip()); }
    engine::Vector2 GetTabsStartCorner() override { return {1, Strip() + 1}; }
};

} // namespace PVA::Core::Models
