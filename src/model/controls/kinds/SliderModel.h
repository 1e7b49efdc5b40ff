#pragma once

#include "model/contracts/IHasDynamicChildren.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// A slider; its ticks and direction come from its Track property.
class SliderModel final : public ControlModelOf<SliderModel>, public IHasDynamicChildren {
public:
    SliderModel() : ControlModelOf("", ControlType::Slider) { SetControlGroup(ControlGroup::Value); }
    SliderModel(const SliderModel&) = default;

    // Set by the slider's view while the user drags.
    bool IsSliding = false;

    Orientation GetOrientation() const;
    int GetTicks() const;
    // False without ValueLabel.Enabled; otherwise the flag read from the value's text, in which
    // a missing value reads "Null" and so counts as true.
    bool CanDisplayValueLabel() const;
};

} // namespace PVA::Core::Models
