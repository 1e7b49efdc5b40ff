#pragma once

#include "engine/scene/Vector2.h"
#include "model/values/GSize.h"

namespace PVA::Core::Models {

class ToggleBarModel;

// Lays out a toggle bar's buttons over the free space of its panel view.
class ToggleBarAlignmentStrategy {
public:
    explicit ToggleBarAlignmentStrategy(ToggleBarModel& toggleBar) : ToggleBarModel_(toggleBar) {}
    virtual ~ToggleBarAlignmentStrategy() = default;

    void Align();
    // The panel's content size in cells; 1 x 1 without a panel view.
    GSize GetButtonFreeSpace() const;

    virtual engine::Vector2 GetButtonPosition(int index) = 0;
    virtual GSize CalculateButtonSize() = 0;
    virtual engine::Vector2 GetButtonStartCorner() { return {1, 1}; }

protected:
    // The number of buttons, at least 1.
    float ButtonCount() const;

    ToggleBarModel& ToggleBarModel_;
};

} // namespace PVA::Core::Models
