/*
 * Keeps the callbacks waiting for a frame or a time and runs those that are due once per frame.
 * Each action lives in a shared Action held by a StepList or a timer map, while the caller's
 * Subscription reaches it through a weak pointer. RunFrame() first moves the time and the frame
 * number, which stay fixed for the rest of the frame, and then passes through the steps, each
 * comparing its entries with those values. Posted functions take a separate route through a locked
 * vector. The scheduler also holds the handles of unfinished task coroutines so that it can
 * destroy them.
 */
#include "engine/loop/Scheduler.h"

#include "engine/reactive/UnhandledErrors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

// One scheduled action. Its Subscription only flags it, so cancelling never touches the
// scheduler's lists; the lists drop flagged actions when they next pass them.
struct Action {
    std::function<void()> fn;
    // Also set on a one-shot action just before it runs, so finished and cancelled actions are
    // dropped by the same test.
    bool cancelled = false;
    bool running = false;
};
using ActionPtr = std::shared_ptr<Action>;

ActionPtr MakeAction(std::function<void()> fn)
{
    auto action = std::make_shared<Action>();
    action->fn = std::move(fn);
    return action;
}

Subscription CancelHandle(const ActionPtr& action)
{
    // The weak pointer lets the handle outlive the action; cancelling after the action is gone
    // does nothing.
    return Subscription([weak = std::weak_ptr<Action>(action)] {
        if (auto action = weak.lock()) {
            action->cancelled = true;
            // A running action is released when it returns, not while it runs.
            if (!action->running) {
                // Dropping the function here frees what it captured at once, without waiting for a
                // list to pass the flagged action.
                action->fn = nullptr;
            }
        }
    });
}

void Run(Action& action, const char* where)
{
    action.running = true;
    try {
        action.fn();
    } catch (...) {
        UnhandledErrors::Report(std::current_exception(), where);
    }
    action.running = false;
    // Covers an action cancelled from within its own call as well as a one-shot, which its caller
    // flagged beforehand.
    if (action.cancelled) {
        action.fn = nullptr;
    }
}

// The actions of one frame step, in the order added. Entries added while the step runs wait for
// the next frame; one-shot entries are flagged done after running.
class StepList {
public:
    void Add(ActionPtr action, std::int64_t frame, bool repeating)
    {
        entries_.push_back(Entry{std::move(action), frame, repeating});
    }

    void RunDue(std::int64_t frame, const char* where)
    {
        // The count is taken before anything runs, so entries that actions append during this pass
        // lie beyond it and are not visited.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy, because an action may add to this list and make the vector reallocate, which
            // would leave a reference dangling. It also keeps the action alive during the call.
            Entry entry = entries_[i];
            if (entry.action->cancelled || entry.frame > frame) {
                continue;
            }
            if (!entry.repeating) {
                entry.action->cancelled = true;
            }
            Run(*entry.action, where);
        }
        std::erase_if(entries_, [](const Entry& entry) { return entry.action->cancelled; });
    }

    void Clear() { entries_.clear(); }

private:
    struct Entry {
        ActionPtr action;
        std::int64_t frame;
        bool repeating;
    };
    std::vector<Entry> entries_;
};

struct Timer {
    ActionPtr action;
    Duration interval; // zero for a one-shot timer
};

// Due time, then scheduling order.
using TimerKey = std::pair<Duration, std::uint64_t>;
using TimerMap = std::map<TimerKey, Timer>;

// Rounds to the nearest tick, halves away from zero: 5 ticks at scale 0.5 become 3.
Duration Scale(Duration d, double scale)
{
    return Duration(static_cast<Duration::rep>(std::llround(static_cast<double>(d.count()) * scale)));
}

Scheduler* currentScheduler = nullptr;

} // namespace

struct Scheduler::Impl {
    explicit Impl(IClock& clock) : clock(clock) {}

    IClock& clock;
    std::mutex postMutex;
    std::vector<std::function<void()>> posted;

    StepList nextFrame;
    StepList update;
    StepList endOfFrame;
    TimerMap scaledTimers;
    TimerMap unscaledTimers;
    // Keeps keys unique when due times are equal. A repeating timer keeps its first number, and so
    // its place among equals.
    std::uint64_t timerSeq = 0;

    // Keyed by frame address, which is the same for typed and untyped handles to one coroutine.
    std::unordered_map<void*, std::coroutine_handle<>> taskFrames;

    double timeScale = 1.0;
    bool started = false;
    bool inFrame = false;
    Duration lastClock{0};
    Duration time{0};
    Duration unscaledTime{0};
    Duration delta{0};
    Duration unscaledDelta{0};
    std::int64_t frameCount = 0;

    TimerMap& Timers(TimeKind kind) { return kind == TimeKind::Scaled ? scaledTimers : unscaledTimers; }
    Duration Now(TimeKind kind) const { return kind == TimeKind::Scaled ? time : unscaledTime; }

    Subscription AddTimer(Duration delay, Duration interval, std::function<void()> fn, TimeKind kind)
    {
        auto action = MakeAction(std::move(fn));
        Subscription handle = CancelHandle(action);
        // The delay counts from the time read at the start of the frame, not from the clock:
        // After(100 ms) called in a frame that began at 1000 ms is due at 1100 ms, even if 20 ms
        // of that frame have passed.
        Timers(kind).emplace(TimerKey{Now(kind) + delay, timerSeq++}, Timer{std::move(action), interval});
        return handle;
    }

    void AdvanceTime()
    {
        const Duration now = clock.Now();
        // The first frame has no predecessor to measure from, so its length is zero.
        unscaledDelta = started ? now - lastClock : Duration{0};
        started = true;
        lastClock = now;
        delta = Scale(unscaledDelta, timeScale);
        unscaledTime += unscaledDelta;
        time += delta;
        ++frameCount;
    }

    void RunPosted()
    {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(postMutex);
            // Swapping under the lock and running outside it lets a posted function call Post()
            // without deadlocking; what it posts waits for the next frame.
            batch.swap(posted);
        }
        for (auto& fn : batch) {
            try {
                fn();
            } catch (...) {
                UnhandledErrors::Report(std::current_exception(), "a posted action");
            }
        }
    }

    // Moves the due timers of both kinds out of their maps before running them, so a timer added
    // by a callback waits for a later frame even if it is already due.
    void RunTimers()
    {
        struct Due {
            Duration lateness;
            std::uint64_t seq;
            TimeKind kind;
            Timer timer;
            Duration due;
        };
        std::vector<Due> due;
        for (TimeKind kind : {TimeKind::Scaled, TimeKind::Unscaled}) {
            TimerMap& timers = Timers(kind);
            const Duration now = Now(kind);
            while (!timers.empty() && timers.begin()->first.first <= now) {
                auto node = timers.extract(timers.begin());
                if (!node.mapped().action->cancelled) {
                    due.push_back(Due{now - node.key().first, node.key().second, kind, std::move(node.mapped()),
                                      node.key().first});
                }
            }
        }
        if (due.empty()) {
            return;
        }
        // Lateness is compared because due times on the scaled and unscaled clocks have no common
        // origin once the scale has changed. Equal lateness falls back to scheduling order.
        std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
            return a.lateness != b.lateness ? a.lateness > b.lateness : a.seq < b.seq;
        });
        for (Due& entry : due) {
            Action& action = *entry.timer.action;
            // A callback that ran earlier in this loop may have cancelled this one.
            if (action.cancelled) {
                continue;
            }
            const bool repeating = entry.timer.interval > Duration{0};
            if (!repeating) {
                action.cancelled = true;
            }
            Run(action, "a timer");
            if (repeating && !action.cancelled) {
                const Duration now = Now(entry.kind);
                const Duration interval = entry.timer.interval;
                // The first due time after now that keeps the phase: due at 100 with interval 30
                // and now 170 gives 70 / 30 + 1 = 3 steps, so 190; the points 130 and 160 are
                // skipped.
                const Duration next = entry.due + interval * ((now - entry.due) / interval + 1);
                Timers(entry.kind).emplace(TimerKey{next, entry.seq}, std::move(entry.timer));
            }
        }
    }

    void DestroyTaskFrames()
    {
        while (!taskFrames.empty()) {
            auto frame = taskFrames.begin()->second;
            // Erased before destroying, because the promise's destructor calls ReleaseTaskFrame(),
            // which changes this map. Starting again from begin() on each round also allows for
            // other changes made by destructors in the frame.
            taskFrames.erase(taskFrames.begin());
            frame.destroy();
        }
    }
};

Scheduler::Scheduler(IClock& clock) : impl_(std::make_unique<Impl>(clock)) {}

Scheduler::~Scheduler()
{
    // Has to happen while impl_ still exists, since the dying frames call back into this
    // scheduler.
    impl_->DestroyTaskFrames();
    if (currentScheduler == this) {
        currentScheduler = nullptr;
    }
}

void Scheduler::RunFrame()
{
    Impl& impl = *impl_;
    if (impl.inFrame) {
        throw std::logic_error("Scheduler::RunFrame called from inside a frame");
    }
    impl.inFrame = true;
    // Clears the flag on every way out, including an exception; otherwise each later RunFrame()
    // would throw.
    struct FrameGuard {
        bool& inFrame;
        ~FrameGuard() { inFrame = false; }
    } guard{impl.inFrame};

    impl.AdvanceTime();
    impl.RunPosted();
    impl.RunTimers();
    impl.nextFrame.RunDue(impl.frameCount, "a next-frame action");
    impl.update.RunDue(impl.frameCount, "an update callback");
    impl.endOfFrame.RunDue(impl.frameCount, "an end-of-frame callback");
}

Subscription Scheduler::NextFrame(std::function<void()> action)
{
    return AfterFrames(1, std::move(action));
}

// Called in frame 10, a count of 3 runs in frame 13. A count of 0 or less runs in the current
// frame if the next-frame step is still to come, and otherwise in the next one.
Subscription Scheduler::AfterFrames(int frames, std::function<void()> action)
{
    auto entry = MakeAction(std::move(action));
    Subscription handle = CancelHandle(entry);
    impl_->nextFrame.Add(std::move(entry), impl_->frameCount + std::max(frames, 0), false);
    return handle;
}

Subscription Scheduler::After(Duration delay, std::function<void()> action, TimeKind kind)
{
    return impl_->AddTimer(delay, Duration{0}, std::move(action), kind);
}

Subscription Scheduler::Every(Duration interval, std::function<void()> action, TimeKind kind)
{
    // A zero interval means every frame while time moves.
    const Duration step = std::max(interval, Duration{1});
    // The first run comes one full interval from now, not at once.
    return impl_->AddTimer(step, step, std::move(action), kind);
}

Subscription Scheduler::OnUpdate(std::function<void()> action)
{
    auto entry = MakeAction(std::move(action));
    Subscription handle = CancelHandle(entry);
    // Target frame 0 is always reached already, so the callback joins at the next update step,
    // which can still be in the current frame.
    impl_->update.Add(std::move(entry), 0, true);
    return handle;
}

Subscription Scheduler::AtEndOfFrame(std::function<void()> action)
{
    auto entry = MakeAction(std::move(action));
    Subscription handle = CancelHandle(entry);
    impl_->endOfFrame.Add(std::move(entry), 0, false);
    return handle;
}

Subscription Scheduler::EveryEndOfFrame(std::function<void()> action)
{
    auto entry = MakeAction(std::move(action));
    Subscription handle = CancelHandle(entry);
    impl_->endOfFrame.Add(std::move(entry), 0, true);
    return handle;
}

void Scheduler::Post(std::function<void()> action)
{
    std::lock_guard lock(impl_->postMutex);
    impl_->posted.push_back(std::move(action));
}

void Scheduler::SetTimeScale(double scale)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(scale >= 0.0) || std::isinf(scale)) {
        throw std::invalid_argument("Scheduler::SetTimeScale: the time scale must be a finite number >= 0");
    }
    // Used from the next frame on; the current frame's delta is already computed.
    impl_->timeScale = scale;
}

double Scheduler::TimeScale() const { return impl_->timeScale; }
Duration Scheduler::Time() const { return impl_->time; }
Duration Scheduler::UnscaledTime() const { return impl_->unscaledTime; }
Duration Scheduler::DeltaTime() const { return impl_->delta; }
Duration Scheduler::UnscaledDeltaTime() const { return impl_->unscaledDelta; }
std::int64_t Scheduler::FrameCount() const { return impl_->frameCount; }
IClock& Scheduler::Clock() const { return impl_->clock; }

Scheduler* Scheduler::Current() { return currentScheduler; }
void Scheduler::SetCurrent(Scheduler* scheduler) { currentScheduler = scheduler; }

void Scheduler::AdoptTaskFrame(std::coroutine_handle<> frame) { impl_->taskFrames.emplace(frame.address(), frame); }

void Scheduler::ReleaseTaskFrame(std::coroutine_handle<> frame) { impl_->taskFrames.erase(frame.address()); }

} // namespace engine
