#pragma once

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// A value stepper; its parts are edited as one control.
class StepperModel final : public ControlModelOf<StepperModel> {
public:
    StepperModel() : ControlModelOf("", ControlType::Stepper) { IsCompound = true; }
    StepperModel(const StepperModel&) = default;
};

} // namespace PVA::Core::Models
