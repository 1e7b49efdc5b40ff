#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {
class CreateControlCommand;
} // namespace PVA::Core::Commands

namespace PVA::Core::States {

// A drag that starts elsewhere than on the control itself (a new parent, a control made from a preset).
struct GridDraggingStateArgs {
    std::shared_ptr<Models::ControlModel> Control;
    bool SetPositionToUserInput = false;
    // The making of the dragged control, when the drag brings a new one: its drop is then part of
    // that undo step, not one of its own.
    std::shared_ptr<Commands::CreateControlCommand> MadeBy;
};

} // namespace PVA::Core::States
