#pragma once

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// The switch part inside toggles, checkboxes and radio buttons.
class SwitchModel final : public ControlModelOf<SwitchModel> {
public:
    SwitchModel() : ControlModelOf("", ControlType::Switch) { SetControlGroup(ControlGroup::Button); }
    SwitchModel(const SwitchModel&) = default;
};

} // namespace PVA::Core::Models
