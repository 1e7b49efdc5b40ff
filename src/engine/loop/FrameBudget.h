#pragma once

#include "engine/loop/CancellationToken.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Task.h"

namespace engine {

// A share of each frame for long work on the main thread. The work counts its steps and, once
// Spend says the share is used up, awaits NextShare: after `maxSteps` steps, or once `maxTime`
// has passed on the clock since the share began (a manual clock leaves only the step count).
// Main thread only.
class FrameBudget {
public:
    FrameBudget(const IClock& clock, int maxSteps, Duration maxTime, CancellationToken token = {})
        : clock_(clock), maxSteps_(maxSteps), maxTime_(maxTime), token_(std::move(token))
    {
        Restart();
    }

    // Counts one step; true when the share is used up.
    bool Spend() { return ++steps_ >= maxSteps_ || clock_.Now() - start_ >= maxTime_; }
    // Resumes in the next frame with a new share; throws TaskCancelled once the token is cancelled.
    Task<> NextShare();
    const CancellationToken& Token() const { return token_; }

private:
    void Restart()
    {
        steps_ = 0;
        start_ = clock_.Now();
    }

    const IClock& clock_;
    int maxSteps_;
    Duration maxTime_;
    CancellationToken token_;
    int steps_ = 0;
    Duration start_{0};
};

} // namespace engine
