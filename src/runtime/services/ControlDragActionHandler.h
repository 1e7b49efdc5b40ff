#pragma once

#include "runtime/services/TouchInput.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI::Services {

// A one-finger drag over a touchpad emulator moves the desktop's pointer: each frame with movement
// raises one Drag action with the text "dx -dy" (right and up on the phone: positive, negative).
class ControlDragActionHandler {
public:
    ControlDragActionHandler(std::shared_ptr<Core::Models::ControlModel> model, TouchInput touches);

    void OnDragAction();

private:
    std::shared_ptr<Core::Models::ControlModel> model_;
    TouchInput touches_;
};

} // namespace PVA::GUI::Services
