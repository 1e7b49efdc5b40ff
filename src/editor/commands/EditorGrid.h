#pragma once

#include "editor/controllers/GridController.h"

#include <stdexcept>

namespace PVA::Core::Commands {

// The live grid controller for the size commands; a command run without one is a wiring fault,
// reported to the publisher instead of dropping the edit silently.
inline Controllers::GridController& EditorGrid()
{
    auto* grid = Controllers::GridController::Instance();
    if (!grid) {
        throw std::logic_error("no grid controller: the edit cannot be applied");
    }
    return *grid;
}

} // namespace PVA::Core::Commands
