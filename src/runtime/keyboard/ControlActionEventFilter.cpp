/*
 * Recognises keyboard emulator controls by the control type alone; an event that carries no
 * control gives false instead of being dereferenced.
 */
#include "runtime/keyboard/ControlActionEventFilter.h"

#include "model/controls/ControlModel.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

bool ControlActionEventFilter::IsKeyboardControl(const PVA::Core::Signals::ControlActionEventSignalData& data)
{
    return data.Control && data.Control->GetControlType() == PVA::Core::Models::ControlType::KeyboardInputEmulator;
}

} // namespace PVA::Scripts::Core::KeyboardWrapper
