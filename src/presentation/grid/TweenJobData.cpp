/*
 * Drives the tween as a chain of next-frame callbacks. Each step writes a value nearer to the
 * target and books the next one, until the time is up or a cancel makes the following step write
 * the target itself.
 */
#include "presentation/grid/TweenJobData.h"

#include "engine/loop/Scheduler.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace PVA::GUI {

TweenJobData::TweenJobData(engine::Scheduler& scheduler, Value value, std::function<void()> onComplete)
    : scheduler_(scheduler), value_(std::move(value)), onComplete_(std::move(onComplete))
{
}

void TweenJobData::Start(std::function<void()> finished)
{
    finished_ = std::move(finished);
    nextFrame_ = scheduler_.NextFrame([this] { Step(); });
}

void TweenJobData::Complete() const
{
    if (onComplete_) {
        onComplete_();
    }
}

void TweenJobData::Step()
{
    if (!started_) {
        started_ = true;
        target_ = value_.target();
        timer_ = 0;
    }
    if (!token_.IsCancellationRequested() && timer_ <= Seconds) {
        const float t = static_cast<float>(std::clamp(timer_ / Seconds, 0.0, 1.0));
        // The fraction applies to the current value, not the starting one. With timer_ 0 the value
        // is written back unchanged, and at 0.025 s t is 0.5, so half of what is left is covered.
        value_.write(engine::Vector2::Lerp(value_.read(), target_, t));
        timer_ += std::chrono::duration<double>(scheduler_.DeltaTime()).count();
        nextFrame_ = scheduler_.NextFrame([this] { Step(); });
        return;
    }
    value_.write(target_);
    // The callback may destroy this job: nothing is touched after it.
    const auto finished = std::move(finished_);
    if (finished) {
        finished();
    }
}

} // namespace PVA::GUI
