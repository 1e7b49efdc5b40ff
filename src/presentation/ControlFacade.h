#pragma once

#include "model/contracts/IControlFacade.h"

namespace PVA::GUI {

// The view facade of one control. The presentation layer derives the real facade from this.
class ControlFacade : public Core::Models::IControlFacade {};

} // namespace PVA::GUI
