#pragma once

#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"

#include <chrono>
#include <memory>
#include <optional>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network::Services {

// One running repeat of a control's tap, with the limits read from the control's Repeat property.
struct ActionRepeatData {
    static constexpr std::chrono::milliseconds DefaultRepeatRate{500};

    // Reads the control's repeat interval (an invalid or missing one is reported and taken as 500 ms),
    // its time limit and its cycle limit.
    static std::shared_ptr<ActionRepeatData> Make(std::shared_ptr<Core::Models::ControlModel> control, engine::Duration now);
    // A control repeats its taps when its Repeat property has a whole positive interval.
    static bool HasRepeatData(const Core::Models::ControlModel& control);

    std::shared_ptr<Core::Models::ControlModel> Control;
    engine::Duration StartTime;
    std::optional<engine::Duration> EndTime;  // none: no time limit
    std::chrono::milliseconds RepeatRate = DefaultRepeatRate;
    int RepeatMaxCycles = -1;                   // -1: no cycle limit
    int Cycles = 0;
    engine::Subscription Timer;
    engine::Subscription ControlDisposeSubscription;
};

} // namespace PVA::Network::Services
