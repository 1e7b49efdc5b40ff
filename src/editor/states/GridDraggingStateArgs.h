#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::States {

// A drag that starts elsewhere than on the control itself (a new parent, a control made from a preset).
struct GridDraggingStateArgs {
    std::shared_ptr<Models::ControlModel> Control;
    bool SetPositionToUserInput = false;
};

} // namespace PVA::Core::States
