/*
 * Drives a list of tweens from two scheduler hooks: the per-frame update advances them all, and an
 * end-of-frame callback, requested only when needed, lands those of zero duration. Passes walk a
 * copy of the list and afterwards sweep out whatever has stopped, because completion callbacks may
 * change the list meanwhile. A tween stopped directly through its own Kill stays listed until the
 * next sweep, hence the IsPlaying checks in the queries.
 */
#include "engine/scene/tween/TweenManager.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

double Seconds(Duration d)
{
    return std::chrono::duration<double>(d).count();
}

} // namespace

TweenManager::TweenManager(Scheduler& scheduler) : scheduler_(scheduler)
{
    update_ = scheduler_.OnUpdate([this] { Step(); });
}

TweenManager::~TweenManager()
{
    // Both hooks capture this, so they are released before the members go.
    update_.Dispose();
    endOfFrame_.Dispose();
}

void TweenManager::Add(std::shared_ptr<Tween> tween)
{
    // One pending callback serves all the zero-duration tweens added before it runs.
    if (tween->Duration() == 0 && endOfFrame_.IsDisposed()) {
        endOfFrame_ = scheduler_.AtEndOfFrame([this] {
            // Cleared first, so that a completion callback adding another zero-duration tween can
            // request a new end-of-frame call.
            endOfFrame_ = Subscription();
            FinishInstantTweens();
        });
    }
    tweens_.push_back(std::move(tween));
}

void TweenManager::Step()
{
    const double scaled = Seconds(scheduler_.DeltaTime());
    const double unscaled = Seconds(scheduler_.UnscaledDeltaTime());
    // Callbacks may make or kill tweens; work on a snapshot, so one made in this pass waits for the
    // next, while one made earlier in the frame (by the input handled at its start) moves now.
    const auto snapshot = tweens_;
    for (const auto& tween : snapshot) {
        tween->Advance(tween->timeKind_ == TimeKind::Scaled ? scaled : unscaled);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsPlaying(); });
}

void TweenManager::FinishInstantTweens()
{
    const auto snapshot = tweens_;
    for (const auto& tween : snapshot) {
        if (tween->Duration() == 0) {
            // No time needs to pass: the total is 0, so the tween applies its end value and
            // finishes.
            tween->Advance(0);
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsPlaying(); });
}

int TweenManager::Kill(const LifeTracked& target, bool complete)
{
    int count = 0;
    const auto snapshot = tweens_;
    for (const auto& tween : snapshot) {
        if (tween->IsPlaying() && tween->Target() == &target) {
            tween->Kill(complete);
            ++count;
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsPlaying(); });
    return count;
}

void TweenManager::KillAll(bool complete)
{
    // Takes the list over before killing, so tweens made by completion callbacks land in the
    // emptied list and survive.
    const auto snapshot = std::move(tweens_);
    tweens_.clear();
    for (const auto& tween : snapshot) {
        tween->Kill(complete);
    }
}

bool TweenManager::IsTweening(const LifeTracked& target) const
{
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& tween) { return tween->IsPlaying() && tween->Target() == &target; });
}

int TweenManager::PlayingCount() const
{
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsPlaying(); }));
}

} // namespace engine
