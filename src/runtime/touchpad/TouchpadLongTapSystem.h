#pragma once

#include "engine/reactive/Disposable.h"
#include "runtime/touchpad/TouchpadTouchInput.h"

#include <chrono>
#include <functional>
#include <memory>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Scripts::Core::TouchpadEmulator {

// A cancellable wait after a tap down: when it ends with the pointer still on the tap's position,
// the release is blocked as a regular tap and LongTapDetected runs.
class TouchpadLongTapSystem {
public:
    static constexpr std::chrono::milliseconds _longTapDelayMS{500};

    TouchpadLongTapSystem(engine::Scheduler& scheduler, std::function<void()> longTapDetected);

    // Starts the wait for this touch, ending any earlier one. The touch may go first: the wait
    // then ends with nothing.
    void Start(const std::shared_ptr<TouchpadTouchInput>& input);
    void Cancel();

private:
    engine::Scheduler& scheduler_;
    std::function<void()> longTapDetected_;
    engine::Subscription wait_;
};

} // namespace PVA::Scripts::Core::TouchpadEmulator
