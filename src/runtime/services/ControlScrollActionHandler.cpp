/*
 * Adds up the first finger's vertical travel call by call and raises a scroll action for a
 * touchpad emulator once the sum passes the threshold.
 */
#include "runtime/services/ControlScrollActionHandler.h"
#include "runtime/services/ControlActionRaiser.h"

#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"

#include <cmath>

namespace PVA::GUI::Services {

ControlScrollActionHandler::ControlScrollActionHandler(std::shared_ptr<Core::Models::ControlModel> model, TouchInput touches)
    : model_(std::move(model)), touches_(std::move(touches))
{
}

void ControlScrollActionHandler::OnScrollAction()
{
    const auto moved = FirstTouchDelta(touches_);
    if (!moved) {
        return;
    }
    const float dy = moved->y;
    // Absolute values are summed, so moving up and then down still adds travel.
    scrollDistance_ += std::fabs(dy);
    if (scrollDistance_ <= ScrollDistanceToSendScrollAction) {
        return;
    }
    // The surplus is dropped: steps of 30 and 25 make 55, raise one action and restart from 0.
    scrollDistance_ = 0;
    if (model_->GetControlType() == Core::Models::ControlType::TouchpadInputEmulator) {
        ControlActionRaiser::Raise(Core::Signals::ControlActionEventSignalData(
            model_, Core::Models::ActionType::VerticalScroll, std::string(dy >= 0 ? "S+" : "S-")));
    }
}

} // namespace PVA::GUI::Services
