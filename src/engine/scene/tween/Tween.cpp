/*
 * Tracks the elapsed time of one animation and turns it into a loop number, a progress within that
 * loop and finally an eased value for Apply. Advance and a completing Kill both go through ApplyAt
 * and then Finish, so the last value is written before the completion callback runs. Once playing_
 * is false, neither has any further effect.
 */
#include "engine/scene/tween/Tween.h"

#include "engine/reactive/UnhandledErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

Tween::Tween(double durationSeconds) : duration_(std::isfinite(durationSeconds) && durationSeconds > 0 ? durationSeconds : 0) {}

Tween& Tween::SetEase(Ease ease)
{
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    // Any negative count means endless and is stored as -1; 0 is raised to 1, so a tween plays at
    // least once.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetTimeKind(TimeKind kind)
{
    timeKind_ = kind;
    return *this;
}

Tween& Tween::SetTarget(const LifeTracked& target)
{
    // The pointer serves only as an identity to compare; whether the target still exists is asked
    // of the token.
    target_ = &target;
    targetToken_ = target.Token();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete)
{
    if (!playing_) {
        return;
    }
    if (complete && !TargetGone()) {
        ApplyAt(EndOfCurrentLoop());
        Finish(true);
        return;
    }
    Finish(false);
}

double Tween::TotalDuration() const
{
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
}

double Tween::EndOfCurrentLoop() const
{
    if (duration_ == 0) {
        return 0;
    }
    if (loops_ > 0) {
        return TotalDuration();
    }
    // With a duration of 2 and 5 seconds elapsed, this is (2 + 1) * 2 = 6.
    return (std::floor(elapsed_ / duration_) + 1) * duration_;
}

bool Tween::TargetGone() const
{
    if (!target_) {
        return false;
    }
    return !targetToken_.Alive();
}

void Tween::ApplyAt(double elapsed)
{
    elapsed_ = elapsed;
    double loop = 0;
    double progress = 1;
    if (duration_ > 0) {
        const double total = TotalDuration();
        if (elapsed >= total) {
            loop = loops_ - 1;
        } else {
            loop = std::floor(elapsed / duration_);
            progress = (elapsed - loop * duration_) / duration_;
            // Exactly on a boundary the previous loop has just ended.
            if (progress == 0 && loop > 0) {
                loop -= 1;
                progress = 1;
            }
        }
    } else if (loops_ > 0) {
        loop = loops_ - 1;
    }
    // Loops count from 0, so odd ones run back. A two-loop Yoyo ends in loop 1 at progress 1,
    // which is eased progress 0: the start value.
    const bool backwards = loopType_ == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
    const auto p = static_cast<float>(progress);
    Apply(backwards ? EvaluateEase(ease_, 1 - p) : EvaluateEase(ease_, p));
}

bool Tween::Advance(double dt)
{
    if (!playing_) {
        return false;
    }
    if (TargetGone()) {
        Finish(false);
        return false;
    }
    const double next = elapsed_ + std::max(dt, 0.0);
    // An endless tween of zero duration would otherwise have an infinite total and never finish.
    const double total = duration_ == 0 ? 0 : TotalDuration();
    ApplyAt(std::min(next, total));
    if (next >= total) {
        Finish(true);
        return false;
    }
    return true;
}

void Tween::Finish(bool runCallback)
{
    // Cleared before the callback, so a Kill made from inside it returns at once.
    playing_ = false;
    if (runCallback && onComplete_) {
        auto callback = std::move(onComplete_);
        try {
            callback();
        } catch (...) {
            UnhandledErrors::Report(std::current_exception(), "a tween completion callback");
        }
    }
    onComplete_ = nullptr;
}

} // namespace engine
