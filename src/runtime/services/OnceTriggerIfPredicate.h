#pragma once

#include "engine/reactive/Disposable.h"

#include <chrono>
#include <functional>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Scripts::Core {

// Runs an action once, the first time a predicate holds, looking at it every check rate on the
// main thread; then stops looking. Starts looking when built.
class OnceTriggerIfPredicate {
public:
    static constexpr const char* AlreadyCheckingWarning = "Already triggered or checking is already in progress.";

    OnceTriggerIfPredicate(engine::Scheduler& scheduler, std::function<void()> action, std::function<bool()> predicate,
                           std::chrono::milliseconds checkRate);
    ~OnceTriggerIfPredicate() { Dispose(); }
    OnceTriggerIfPredicate(const OnceTriggerIfPredicate&) = delete;
    OnceTriggerIfPredicate& operator=(const OnceTriggerIfPredicate&) = delete;

    // A trigger that fired already, or is looking, warns and stays as it is.
    void StartChecking();
    void StopChecking() { subscription_.Dispose(); }
    void Dispose() { StopChecking(); }

    bool IsTriggered() const { return isTriggered_; }
    bool IsChecking() const { return !subscription_.IsDisposed(); }

private:
    engine::Scheduler& scheduler_;
    std::function<void()> action_;
    std::function<bool()> predicate_;
    std::chrono::milliseconds checkRate_;
    engine::Subscription subscription_;
    bool isTriggered_ = false;
};

} // namespace PVA::Scripts::Core
