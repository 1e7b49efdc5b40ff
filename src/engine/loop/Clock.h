#pragma once

#include <chrono>

namespace engine {

using Duration = std::chrono::nanoseconds;

// The only source of time: the real clock in the app, a manual clock in tests.
class IClock {
public:
    virtual ~IClock() = default;
    // Monotonic time since an arbitrary start.
    virtual Duration Now() const = 0;
    // Wall-clock time, for timestamps that are shown or sent.
    virtual std::chrono::system_clock::time_point WallNow() const = 0;
};

class SteadyClock final : public IClock {
public:
    Duration Now() const override
    {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }
    std::chrono::system_clock::time_point WallNow() const override { return std::chrono::system_clock::now(); }
};

// Moves only when told to; wall time moves with it from a fixed start.
class ManualClock final : public IClock {
public:
    explicit ManualClock(std::chrono::system_clock::time_point wallStart = std::chrono::system_clock::time_point{})
        : wallStart_(wallStart)
    {
    }
    Duration Now() const override { return now_; }
    std::chrono::system_clock::time_point WallNow() const override
    {
        return wallStart_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(now_);
    }
    void Advance(Duration d) { now_ += d; }

private:
    Duration now_{0};
    std::chrono::system_clock::time_point wallStart_;
};

} // namespace engine
