/*
 * Runs at most one timed record per control, with repeats_ as the owner: erasing an entry releases
 * the record together with its timer and disposal subscription. Each timer turn goes through Tick,
 * which counts it, checks the limits and then either stops the repeat or runs the action.
 */
#include "runtime/repeat/ActionRepeater.h"

#include "engine/loop/Scheduler.h"
#include "model/controls/ControlModel.h"
#include "runtime/repeat/ActionRepeatData.h"

namespace PVA::Network::Services {

std::shared_ptr<ActionRepeatData> ActionRepeater::StartRepeating(const std::shared_ptr<Core::Models::ControlModel>& control)
{
    // Starting again replaces a running repeat, so the cycle count returns to zero and the time
    // limit is measured from now.
    StopRepeating(control);
    auto record = ActionRepeatData::Make(control, scheduler_.Clock().Now());
    // The table holds the control; the callbacks hold it weakly so a stopped repeat lets it go.
    const std::weak_ptr<Core::Models::ControlModel> weak = control;
    record->Timer = scheduler_.Every(record->RepeatRate, [this, weak] {
        if (const auto control = weak.lock()) {
            Tick(control);
        }
    });
    // A control may offer no disposal event; its repeat then ends at the next turn, through the
    // IsDisposed check in Tick.
    if (control->OnDisposed()) {
        record->ControlDisposeSubscription = control->OnDisposed()->Subscribe([this, weak](const auto&) {
            if (const auto control = weak.lock()) {
                StopRepeating(control);
            }
        });
    }
    repeats_[control] = record;
    // A caller that keeps this pointer also keeps the timer subscription alive after the entry is
    // erased.
    return record;
}

void ActionRepeater::StopRepeating(const std::shared_ptr<Core::Models::ControlModel>& control)
{
    repeats_.erase(control);  // the record's timer and disposal subscription end with it
}

void ActionRepeater::Tick(const std::shared_ptr<Core::Models::ControlModel>& control)
{
    const auto found = repeats_.find(control);
    if (found == repeats_.end()) {
        return;
    }
    const std::shared_ptr<ActionRepeatData> record = found->second;  // kept alive through the action
    ++record->Cycles;
    // A turn that lands exactly on EndTime already counts as time up.
    const bool timeUp = record->EndTime && scheduler_.Clock().Now() >= *record->EndTime;
    // The turn that reaches the limit stops without running the action: with a limit of 3, turns
    // one and two act and the third ends the repeat. Together with the tap that started it, that
    // makes three taps.
    const bool cyclesUp = record->RepeatMaxCycles >= 1 && record->Cycles >= record->RepeatMaxCycles;
    if (timeUp || cyclesUp || control->IsDisposed()) {
        StopRepeating(control);
        return;
    }
    if (action_) {
        action_(*record);
    }
}

} // namespace PVA::Network::Services
