/*
 * Tracks one touch at a time between the tap down and tap up events. Tap down creates the touch
 * record and starts two timers over it: the long-tap wait and a repeating step that follows the
 * pointer. The steps refresh the cached position that the long-tap check compares, and both can
 * block the regular tap that tap up would otherwise report.
 */
#include "runtime/touchpad/TouchpadService.h"

#include "engine/loop/Scheduler.h"
#include "model/events/ControlEvents.h"
#include "runtime/touchpad/TouchpadDeltaValidator.h"
#include "runtime/touchpad/TouchpadHelper.h"
#include "runtime/touchpad/TouchpadMoveCommandCalculator.h"

namespace PVA::Scripts::Core::TouchpadEmulator {

namespace Signals = PVA::Core::Signals;

TouchpadService::TouchpadService(engine::Scheduler& scheduler, GUI::Services::TouchInput touches)
    : scheduler_(scheduler), touches_(std::move(touches)), longTap_(scheduler, [this] { SendNetworkLongTap(); })
{
}

void TouchpadService::Initialize()
{
    subscriptions_.Add(Signals::TouchpadEmulatorTapDownEvent::SubscribeToken(
        [this](const Signals::TouchpadEmulatorTapDownEventData& data) { OnTapDown(data.TapPosition); }));
    subscriptions_.Add(Signals::TouchpadEmulatorTapUpEvent::SubscribeToken(
        [this](const Signals::TouchpadEmulatorTapUpEventData& data) { OnTapUp(data.TapPosition); }));
}

void TouchpadService::Dispose()
{
    // Events are cut off first, so no tap down can restart the timers stopped below.
    subscriptions_.Dispose();
    follow_.Dispose();
    longTap_.Cancel();
    touch_.reset();
}

engine::Vector2 TouchpadService::PointerPosition() const
{
    if (!touches_ || touches_().empty()) {
        // With no raw touch the last known position is returned, which reads as no movement.
        return touch_ ? touch_->CachedPointerPosition : engine::Vector2{};
    }
    return touches_().front().position;
}

void TouchpadService::OnTapDown(engine::Vector2 position)
{
    // A fresh record drops the previous touch, whose flag must not carry over.
    touch_ = std::make_shared<TouchpadTouchInput>();
    touch_->LastTapPosition = position;
    touch_->CachedPointerPosition = position;
    touch_->IsBlockRegularTapOnRelease = TouchpadHelper::TwoTouches(touches_);
    longTap_.Start(touch_);
    follow_ = scheduler_.Every(FixedStep, [this] { FollowPointer(); });
}

void TouchpadService::FollowPointer()
{
    // Only the following ends here; the record stays for tap up to judge.
    if (!touch_ || TouchpadHelper::NoTouches(touches_)) {
        follow_.Dispose();
        return;
    }
    const engine::Vector2 now = PointerPosition();
    const engine::Vector2 delta = now - touch_->CachedPointerPosition;
    // Stored even when the step is too small to send, so small steps do not add up: two-finger
    // steps of 6 and 6 px send nothing, one of 12 px passes.
    touch_->CachedPointerPosition = now;
    const int count = TouchpadHelper::TouchCount(touches_);
    if (count == 2) {
        // Stays set until the next tap down, even if one finger lifts first.
        touch_->IsBlockRegularTapOnRelease = true;
    }
    if (TouchpadDeltaValidator::IsValid(delta, count)) {
        SendNetworkDrag(TouchpadMoveCommandCalculator::Calculate(delta, count));
    }
}

void TouchpadService::OnTapUp(engine::Vector2 position)
{
    // Stopped before the tap is judged, so a long tap cannot follow the release.
    longTap_.Cancel();
    follow_.Dispose();
    if (touch_ && !touch_->IsBlockRegularTapOnRelease && position == touch_->LastTapPosition) {
        SendNetworkRegularTap();
    }
}

} // namespace PVA::Scripts::Core::TouchpadEmulator
