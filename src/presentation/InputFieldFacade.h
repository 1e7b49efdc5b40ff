#pragma once

#include "model/contracts/IInputFieldFacade.h"
#include "presentation/ControlFacade.h"

namespace PVA::GUI {

// The facade of an input field.
class InputFieldFacade : public ControlFacade, public Core::Models::IInputFieldFacade {};

} // namespace PVA::GUI
