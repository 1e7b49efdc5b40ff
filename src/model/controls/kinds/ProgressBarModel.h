#pragma once

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// A progress bar; its value, ticks and direction come from its Track property.
class ProgressBarModel final : public ControlModelOf<ProgressBarModel> {
public:
    ProgressBarModel() : ControlModelOf("", ControlType::ProgressBar) { SetControlGroup(ControlGroup::Value); }
    ProgressBarModel(const ProgressBarModel&) = default;

    Orientation GetOrientation() const;
    // Track.NumericValue as an integer; 0 when missing.
    int GetValue() const;
    int GetTicks() const;
};

} // namespace PVA::Core::Models
