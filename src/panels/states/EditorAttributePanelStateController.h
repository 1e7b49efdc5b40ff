#pragma once

#include "foundation/states/StateController.h"

namespace PVA::GUI {

// The attribute editor panels' machine.
class EditorAttributePanelStateController : public Core::Controllers::StateController {
};

} // namespace PVA::GUI
