#pragma once

#include "foundation/states/StateController.h"

namespace PVA::Core::Controllers {

// The editor machine; its current state is a EditorState.
class EditorStateController : public StateController {
};

} // namespace PVA::Core::Controllers
