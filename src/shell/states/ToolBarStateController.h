#pragma once

#include "foundation/states/StateController.h"

namespace PVA::GUI {

class ToolBarStateController : public Core::Controllers::StateController {
};

} // namespace PVA::GUI
