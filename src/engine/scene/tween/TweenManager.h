#pragma once

#include "engine/loop/Scheduler.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Runs tweens on the scheduler's per-frame update, in the order they were made. The manager keeps
// every tween alive until it completes or is killed; callers keep the pointer only to ask or kill.
class TweenManager {
public:
    explicit TweenManager(Scheduler& scheduler);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween from `start` to `end` over the given seconds, written through `setter`.
    template <class T>
    std::shared_ptr<ValueTween<T>> To(T start, T end, std::function<void(const T&)> setter, double seconds)
    {
        auto tween = std::make_shared<ValueTween<T>>(std::move(start), std::move(end), std::move(setter), seconds);
        Add(tween);
        return tween;
    }

    // Kills the playing tweens of a target (see Tween::SetTarget); returns how many.
    int Kill(const LifeTracked& target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const LifeTracked& target) const;
    int PlayingCount() const;

    Scheduler& GetScheduler() const { return scheduler_; }

private:
    void Add(std::shared_ptr<Tween> tween);
    void Step();
    void FinishInstantTweens();

    Scheduler& scheduler_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    Subscription update_;
    Subscription endOfFrame_;
};

} // namespace engine
