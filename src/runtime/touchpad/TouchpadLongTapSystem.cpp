/*
 * Runs a delayed check that tells a held touch from one that moved or is gone.
 */
#include "runtime/touchpad/TouchpadLongTapSystem.h"

#include "engine/loop/Scheduler.h"

namespace PVA::Scripts::Core::TouchpadEmulator {

TouchpadLongTapSystem::TouchpadLongTapSystem(engine::Scheduler& scheduler, std::function<void()> longTapDetected)
    : scheduler_(scheduler), longTapDetected_(std::move(longTapDetected))
{
}

void TouchpadLongTapSystem::Start(const std::shared_ptr<TouchpadTouchInput>& input)
{
    wait_ = scheduler_.After(_longTapDelayMS, [this, weak = std::weak_ptr(input)] {
        const auto touch = weak.lock();
        // The comparison is exact: any difference between the cached position and the tap position
        // when the delay ends means no long tap.
        if (!touch || touch->CachedPointerPosition != touch->LastTapPosition) {
            return;
        }
        // Set before the callback, which therefore sees the release already blocked.
        touch->IsBlockRegularTapOnRelease = true;
        if (longTapDetected_) {
            longTapDetected_();
        }
    });
}

void TouchpadLongTapSystem::Cancel() { wait_.Dispose(); }

} // namespace PVA::Scripts::Core::TouchpadEmulator
