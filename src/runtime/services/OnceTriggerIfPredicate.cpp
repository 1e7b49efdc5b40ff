/*
 * Polls a predicate through a repeating scheduler subscription and runs the action on the first
 * check that holds.
 */
#include "runtime/services/OnceTriggerIfPredicate.h"

#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"

namespace PVA::Scripts::Core {

OnceTriggerIfPredicate::OnceTriggerIfPredicate(engine::Scheduler& scheduler, std::function<void()> action,
                                               std::function<bool()> predicate, std::chrono::milliseconds checkRate)
    : scheduler_(scheduler), action_(std::move(action)), predicate_(std::move(predicate)), checkRate_(checkRate)
{
    StartChecking();
}

void OnceTriggerIfPredicate::StartChecking()
{
    // StopChecking before the trigger fires leaves it restartable; once fired, isTriggered_ blocks
    // every later start.
    if (isTriggered_ || IsChecking()) {
        MerrowinLab::Utils::AppLogger::PrintWarning(AlreadyCheckingWarning);
        return;
    }
    subscription_ = scheduler_.Every(checkRate_, [this] {
        // An empty predicate counts as not holding, so the checks go on.
        if (!predicate_ || !predicate_()) {
            return;
        }
        // Set before the action runs, so the action already sees IsTriggered() as true.
        isTriggered_ = true;
        StopChecking();
        // The action may end this trigger's owner: nothing of it is touched afterwards.
        const auto action = action_;
        if (action) {
            action();
        }
    });
}

} // namespace PVA::Scripts::Core
