#pragma once

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// A control that sends touchpad movements to the desktop.
class TouchpadInputEmulatorModel final : public ControlModelOf<TouchpadInputEmulatorModel> {
public:
    TouchpadInputEmulatorModel() : ControlModelOf("", ControlType::TouchpadInputEmulator) { SetControlGroup(ControlGroup::Panel); }
    TouchpadInputEmulatorModel(const TouchpadInputEmulatorModel&) = default;
};

} // namespace PVA::Core::Models
