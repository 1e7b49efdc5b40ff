/*
 * Switches a control's repeat on and off by the user's taps and raises the tap again on each turn.
 * OnControlAction starts or stops the record in repeater_, whose timer calls back into Repeat.
 * Repeat sends its tap through the same event that OnControlAction listens to, so the user flag is
 * what separates the two. The button animation is started with the repeat and again after each
 * raised tap.
 */
#include "runtime/repeat/ActionRepeatService.h"
#include "runtime/services/ControlActionRaiser.h"

#include "model/controls/ControlModel.h"
#include "runtime/repeat/ActionRepeatData.h"

namespace PVA::Network::Services {

using Core::Models::ActionType;

ActionRepeatService::ActionRepeatService(engine::Scheduler& scheduler)
    : repeater_(scheduler, [this](ActionRepeatData& record) { Repeat(record); })
{
}

void ActionRepeatService::Initialize()
{
    actions_ = Core::Signals::ControlActionEvent::SubscribeToken(
        [this](const Core::Signals::ControlActionEventSignalData& data) { OnControlAction(data); });
}

void ActionRepeatService::Dispose()
{
    // The subscription goes first, so no tap can start a new repeat once the running ones are
    // stopped.
    actions_.Dispose();
    repeater_.StopAll();
}

// Starts the timer but no animation; for a repeat started this way the animation first appears
// with the first call of Repeat.
std::shared_ptr<ActionRepeatData> ActionRepeatService::StartRepeating(const std::shared_ptr<Core::Models::ControlModel>& control)
{
    return repeater_.StartRepeating(control);
}

void ActionRepeatService::StopRepeating(const std::shared_ptr<Core::Models::ControlModel>& control) { repeater_.StopRepeating(control); }

void ActionRepeatService::OnControlAction(const Core::Signals::ControlActionEventSignalData& data)
{
    if (!data.FromUser || data.ActionType != ActionType::Tap || !data.Control || !ActionRepeatData::HasRepeatData(*data.Control)) {
        return;
    }
    if (repeater_.IsRepeatRunning(data.Control)) {
        repeater_.StopRepeating(data.Control);
        animation_.RemoveAnimationFromButton(*data.Control);
    } else {
        animation_.StartAnimationOnButton(*repeater_.StartRepeating(data.Control));
    }
}

void ActionRepeatService::Repeat(ActionRepeatData& record)
{
    // The record stays valid for the whole call even if a handler of the raised tap stops this
    // repeat, because ActionRepeater::Tick holds a reference to it.
    const auto control = record.Control;
    // The false marks the tap as not the user's; otherwise OnControlAction would take the first
    // repeated tap for the one that stops the repeat.
    PVA::GUI::Services::ControlActionRaiser::Raise(Core::Signals::ControlActionEventSignalData(control, ActionType::Tap, {}, false));
    animation_.StartAnimationOnButton(record);
}

} // namespace PVA::Network::Services
