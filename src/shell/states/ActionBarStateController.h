#pragma once

#include "foundation/states/StateController.h"

namespace PVA::GUI {

class ActionBarStateController : public Core::Controllers::StateController {
};

} // namespace PVA::GUI
