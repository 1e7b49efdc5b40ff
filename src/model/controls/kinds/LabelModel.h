/*
 * Defines the text label control, which adds no state and only fixes its type and control group.
 */
#pragma once

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// A text label.
class LabelModel final : public ControlModelOf<LabelModel> {
public:
    LabelModel() : ControlModelOf("", ControlType::Label) { SetControlGroup(ControlGroup::Label); }
    LabelModel(const LabelModel&) = default;
};

} // namespace PVA::Core::Models
