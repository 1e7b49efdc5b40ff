// The main loop's own cost per frame when there is nothing (or only idle timers) to run.
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

void IdleFrame(benchmark::State& state)
{
    engine::SteadyClock clock;
    engine::Scheduler scheduler(clock);
    for (auto _ : state) {
        scheduler.RunFrame();
    }
}
BENCHMARK(IdleFrame);

// Timers far from due, of both kinds, plus an empty update and end-of-frame callback.
void FrameWithIdleTimers(benchmark::State& state)
{
    engine::SteadyClock clock;
    engine::Scheduler scheduler(clock);
    std::vector<engine::Subscription> pending;
    for (int i = 0; i < state.range(0); ++i) {
        pending.push_back(scheduler.After(1h + std::chrono::seconds(i), [] {}));
        pending.push_back(scheduler.Every(1h, [] {}, engine::TimeKind::Unscaled));
    }
    pending.push_back(scheduler.OnUpdate([] {}));
    pending.push_back(scheduler.EveryEndOfFrame([] {}));
    for (auto _ : state) {
        scheduler.RunFrame();
    }
}
BENCHMARK(FrameWithIdleTimers)->Arg(4)->Arg(64);

} // namespace
