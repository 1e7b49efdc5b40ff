#pragma once

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// A control that sends typed keys to the desktop.
class KeyboardInputEmulatorModel final : public ControlModelOf<KeyboardInputEmulatorModel> {
public:
    KeyboardInputEmulatorModel() : ControlModelOf("", ControlType::KeyboardInputEmulator) { SetControlGroup(ControlGroup::Button); }
    KeyboardInputEmulatorModel(const KeyboardInputEmulatorModel&) = default;
};

} // namespace PVA::Core::Models
