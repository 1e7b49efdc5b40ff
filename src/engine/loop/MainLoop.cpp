/*
 * Paces a Scheduler by running one frame, working out when the next is due, and then waiting for
 * that moment. The wait is a sleep, or a jump of the clock when the scheduler's clock turns out to
 * be a ManualClock. Run() and RunFrames() both drive the scheduler and block their caller until
 * done.
 */
#include "engine/loop/MainLoop.h"

#include <stdexcept>
#include <thread>

namespace engine {

MainLoop::MainLoop(Scheduler& scheduler, int targetFrameRate) : scheduler_(scheduler)
{
    SetTargetFrameRate(targetFrameRate);
}

void MainLoop::SetTargetFrameRate(int framesPerSecond)
{
    if (framesPerSecond <= 0) {
        throw std::invalid_argument("MainLoop: the target frame rate must be positive");
    }
    frameRate_ = framesPerSecond;
}

Duration MainLoop::FramePeriod() const
{
    return std::chrono::duration_cast<Duration>(std::chrono::seconds(1)) / frameRate_;
}

ManualClock* MainLoop::Manual() const { return dynamic_cast<ManualClock*>(&scheduler_.Clock()); }

std::int64_t MainLoop::Run(RunLimits limits)
{
    IClock& clock = scheduler_.Clock();
    ManualClock* manual = Manual();
    const Duration start = clock.Now();
    // Boundaries are counted from a base so that rounding does not add up.
    Duration base = start;
    std::int64_t sinceBase = 0;
    std::int64_t frames = 0;
    while (!stopRequested_.load()) {
        if (limits.frames && frames >= *limits.frames) {
            break;
        }
        if (limits.time && clock.Now() - start >= *limits.time) {
            break;
        }
        scheduler_.RunFrame();
        ++frames;
        ++sinceBase;
        // Multiplying before dividing keeps the boundaries exact: at 60 frames per second the 60th
        // lies one full second after base, where 60 rounded periods would drift.
        const Duration next = base + std::chrono::duration_cast<Duration>(std::chrono::seconds(sinceBase)) / frameRate_;
        const Duration now = clock.Now();
        if (next < now) {
            base = now;
            sinceBase = 0;
        } else if (manual) {
            manual->Advance(next - now);
        } else {
            std::this_thread::sleep_for(next - now);
        }
    }
    // Cleared on the way out, not on entry, so that the loop condition still sees a stop requested
    // before Run().
    stopRequested_.store(false);
    return frames;
}

void MainLoop::RunFrames(int count, Duration step)
{
    ManualClock* manual = Manual();
    if (!manual) {
        throw std::logic_error("MainLoop::RunFrames needs a scheduler on a ManualClock");
    }
    for (int i = 0; i < count; ++i) {
        manual->Advance(step);
        scheduler_.RunFrame();
    }
}

} // namespace engine
