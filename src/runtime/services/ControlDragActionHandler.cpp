/*
 * Turns the first touch's movement into the text of a Drag action, provided the control is a
 * touchpad emulator and the finger has moved.
 */
#include "runtime/services/ControlDragActionHandler.h"
#include "runtime/services/ControlActionRaiser.h"

#include "foundation/utils/NumberText.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"

namespace PVA::GUI::Services {

using Core::Models::NumberText;

ControlDragActionHandler::ControlDragActionHandler(std::shared_ptr<Core::Models::ControlModel> model, TouchInput touches)
    : model_(std::move(model)), touches_(std::move(touches))
{
}

void ControlDragActionHandler::OnDragAction()
{
    const auto moved = FirstTouchDelta(touches_);
    if (!moved) {
        return;
    }
    const engine::Vector2 delta = *moved;
    // The squared length is compared, so no square root is needed: 1e-10 stands for a movement of
    // 0.00001. A delta of (3, 4) passes with 25 and is sent as 3 and -4, the vertical axis being
    // flipped.
    if (delta.x * delta.x + delta.y * delta.y < 1e-10F || model_->GetControlType() != Core::Models::ControlType::TouchpadInputEmulator) {
        return;
    }
    // Adding zero turns a negated zero into "0" rather than "-0".
    const std::string text = NumberText::Format(delta.x + 0.0F) + " " + NumberText::Format(-delta.y + 0.0F);
    ControlActionRaiser::Raise(Core::Signals::ControlActionEventSignalData(model_, Core::Models::ActionType::Drag, text));
}

} // namespace PVA::GUI::Services
