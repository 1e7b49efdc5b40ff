/*
 * Raises Hold at once when a hold starts and then from a repeating timer whose interval shrinks
 * with the number of raises. StartHold and EndHold bracket one hold, and EndHold puts the counter
 * and delay back so the next one starts slowly again. Outside view mode the timer runs but raises
 * nothing and doesn't speed up.
 */
#include "runtime/services/ControlHoldClickActionHandler.h"
#include "runtime/services/ControlActionRaiser.h"

#include "engine/loop/Scheduler.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"

#include <chrono>

namespace PVA::GUI::Services {

using Core::Models::ActionType;

ControlHoldClickActionHandler::ControlHoldClickActionHandler(std::function<std::shared_ptr<Core::Models::ControlModel>()> target,
                                                             engine::Scheduler& scheduler, std::function<bool()> isViewMode)
    : target_(std::move(target)), scheduler_(scheduler), isViewMode_(std::move(isViewMode))
{
}

bool ControlHoldClickActionHandler::IsNeedStartHold() const
{
    const auto target = target_();
    if (!target) {
        return false;
    }
    for (const auto& property : target->Properties()) {
        if (property->GetPropertyType() != Core::Models::PropertyType::Action) {
            continue;
        }
        for (const auto& attribute : property->GetAttributes()) {
            if (attribute && attribute->GetActionType() == ActionType::Hold) {
                // The first Hold attribute found decides; one with an empty value means no hold.
                return attribute->GetValue() && !attribute->GetValue()->Value.ToString().empty();
            }
        }
    }
    return false;
}

void ControlHoldClickActionHandler::StartHold()
{
    held_ = target_();
    isDisposed_ = false;
    InvokeHoldClickAction();
    Schedule();
}

void ControlHoldClickActionHandler::Schedule()
{
    // A handler of the first Hold may already have ended the hold, and then no timer may be
    // started.
    if (isDisposed_) {
        return;
    }
    timer_ = scheduler_.Every(std::chrono::milliseconds(currentDelay_), [this] { InvokeHoldClickAction(); });
}

void ControlHoldClickActionHandler::InvokeHoldClickAction()
{
    if (!held_ || !isViewMode_ || !isViewMode_()) {
        return;
    }
    ControlActionRaiser::Raise(Core::Signals::ControlActionEventSignalData(held_, ActionType::Hold, {}));
    ++invocationCount_;
    UpdateDelay();
}

void ControlHoldClickActionHandler::UpdateDelay()
{
    if (isDisposed_) {
        return;
    }
    // Raises 1 to 10 keep 50 ms. The 11th, nominally 500 ms after the start, switches to 25 ms,
    // the 33rd to 12 ms and the 1001st to 5 ms.
    const int delay = invocationCount_ <= 10 ? 50 : invocationCount_ <= 32 ? 25 : invocationCount_ <= 1000 ? 12 : 5;
    // The timer is replaced only when the step changes; doing so on each raise would restart the
    // interval every time.
    if (delay != currentDelay_) {
        currentDelay_ = delay;
        Schedule();
    }
}

void ControlHoldClickActionHandler::EndHold()
{
    timer_.Dispose();
    held_.reset();
    isDisposed_ = true;
    invocationCount_ = 0;
    currentDelay_ = 50;
}

} // namespace PVA::GUI::Services
