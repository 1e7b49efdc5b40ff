#pragma once

#include "foundation/states/StateController.h"

namespace PVA::Core::Controllers {

// The grid machine; its current state is a GridState.
class GridStateController : public StateController {
};

} // namespace PVA::Core::Controllers
