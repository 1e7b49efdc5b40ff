#pragma once

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// An on/off switch control.
class ToggleSwitchModel final : public ControlModelOf<ToggleSwitchModel> {
public:
    ToggleSwitchModel() : ControlModelOf("", ControlType::ToggleSwitch) { SetControlGroup(ControlGroup::Toggle); }
    ToggleSwitchModel(const ToggleSwitchModel&) = default;

    bool CanSpawnPresetsInside() const override { return false; }
};

} // namespace PVA::Core::Models
