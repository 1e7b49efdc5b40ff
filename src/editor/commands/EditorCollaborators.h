#pragma once

#include "editor/controllers/ControlsController.h"
#include "editor/controllers/EditorController.h"
#include "editor/controllers/GridController.h"

#include <stdexcept>
#include <string>

namespace PVA::Core::Commands {

// The live controller T for a command; a command run without one is a wiring fault, reported to
// the publisher (so the command is not stacked) instead of dropping the edit silently.
template <class T>
T& Collaborator(const char* what)
{
    auto* live = T::Instance();
    if (!live) {
        throw std::logic_error(std::string("no ") + what + ": the edit cannot be applied");
    }
    return *live;
}

inline Controllers::GridController& EditorGrid()
{
    return Collaborator<Controllers::GridController>("grid controller");
}

inline Controllers::EditorController& EditorSession()
{
    return Collaborator<Controllers::EditorController>("editor controller");
}

} // namespace PVA::Core::Commands
