#pragma once

#include "model/contracts/IControlsCloneController.h"

namespace PVA::Core::Controllers {

// The editor's clone controller, as the tabs and toggle-bar kinds reach it.
class ControlsCloneController : public Models::IControlsCloneController {};

} // namespace PVA::Core::Controllers
