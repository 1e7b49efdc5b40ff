#pragma once

#include "runtime/services/TouchInput.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI::Services {

// A two-finger drag over a touchpad emulator scrolls the desktop: every 50 px of the first
// finger's vertical travel raise one VerticalScroll, "S+" or "S-" by the direction of the frame
// that crossed the distance.
class ControlScrollActionHandler {
public:
    static constexpr float ScrollDistanceToSendScrollAction = 50.0F;

    ControlScrollActionHandler(std::shared_ptr<Core::Models::ControlModel> model, TouchInput touches);

    void OnScrollAction();
    void ResetScrollDistance() { scrollDistance_ = 0; }
    float ScrollDistance() const { return scrollDistance_; }

private:
    std::shared_ptr<Core::Models::ControlModel> model_;
    TouchInput touches_;
    float scrollDistance_ = 0;
};

} // namespace PVA::GUI::Services
