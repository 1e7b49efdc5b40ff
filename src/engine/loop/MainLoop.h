#pragma once

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace engine {

// When Run() stops on its own; absent limits do not apply.
struct RunLimits {
    std::optional<std::int64_t> frames = std::nullopt;
    std::optional<Duration> time = std::nullopt; // on the scheduler's clock, from the start of Run()
};

// Drives a Scheduler at a target frame rate. On a real clock it sleeps to each frame boundary; on
// a ManualClock it moves the clock to the boundary instead. A frame that overruns does not cause a
// burst of frames to catch up: the next boundary is counted from then.
class MainLoop {
public:
    explicit MainLoop(Scheduler& scheduler, int targetFrameRate = 60);

    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return frameRate_; }
    Duration FramePeriod() const;

    // Runs frames until Stop() or a limit; returns the number of frames run.
    std::int64_t Run(RunLimits limits = {});
    // Any thread; Run() returns after the frame in progress. A stop asked before Run() makes the
    // next Run() return at once.
    void Stop() { stopRequested_.store(true); }

    // Tests: `count` frames back to back, the ManualClock moved by `step` before each.
    void RunFrames(int count, Duration step);

private:
    ManualClock* Manual() const;

    Scheduler& scheduler_;
    int frameRate_ = 60;
    std::atomic<bool> stopRequested_{false};
};

} // namespace engine
