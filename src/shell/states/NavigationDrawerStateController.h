#pragma once

#include "foundation/states/StateController.h"

namespace PVA::GUI {

class NavigationDrawerStateController : public Core::Controllers::StateController {
};

} // namespace PVA::GUI
