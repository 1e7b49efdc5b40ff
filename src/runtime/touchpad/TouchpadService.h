#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"
#include "runtime/services/TouchInput.h"
#include "runtime/touchpad/TouchpadLongTapSystem.h"
#include "runtime/touchpad/TouchpadTouchInput.h"

#include <memory>
#include <string>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Scripts::Core::TouchpadEmulator {

// A second reading of the touchpad's taps beside the control trigger's drag and scroll steps: it
// follows a touch from tap down to tap up, tells long taps and two-finger touches from regular
// taps, and works out each step's command, but its sends are empty: what reaches the desktop is
// the trigger's alone.
class TouchpadService final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr std::chrono::milliseconds FixedStep{20};

    TouchpadService(engine::Scheduler& scheduler, GUI::Services::TouchInput touches);

    void Initialize() override;
    void Dispose() override;

private:
    void OnTapDown(engine::Vector2 position);
    void OnTapUp(engine::Vector2 position);
    void FollowPointer();
    engine::Vector2 PointerPosition() const;

    void SendNetworkRegularTap() {}
    void SendNetworkDrag(const std::string& /*command*/) {}
    void SendNetworkLongTap() {}

    engine::Scheduler& scheduler_;
    GUI::Services::TouchInput touches_;
    TouchpadLongTapSystem longTap_;
    std::shared_ptr<TouchpadTouchInput> touch_;
    engine::Subscription follow_;
    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::Scripts::Core::TouchpadEmulator
