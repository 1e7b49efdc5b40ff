#pragma once

#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// Which clock a timer follows: scaled time stops while the time scale is 0 (the app is paused).
enum class TimeKind { Scaled, Unscaled };

// The main thread's frame scheduler. Everything here runs on the main thread inside RunFrame(),
// except Post(), which any thread may call. Every scheduled action returns a Subscription that
// cancels it; an action whose Subscription is dropped is cancelled too.
//
// An action scheduled during a frame never runs earlier than the step it belongs to: one added by
// a step for that same step waits for the next frame. Frame targets count from FrameCount(), so
// NextFrame() called anywhere in frame N (or between N and N+1) runs in frame N+1. Timers fire
// when their time (scaled or unscaled, as read at the start of the frame) has reached the due
// time; due timers run most overdue first. A repeating timer runs at most once per frame and keeps
// its phase, skipping the intervals it missed. An exception escaping an action is reported through
// UnhandledErrors and the frame goes on.
class Scheduler {
public:
    explicit Scheduler(IClock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One frame, in this order: posted actions, due timers, next-frame actions, update callbacks,
    // end-of-frame callbacks.
    void RunFrame();

    Subscription NextFrame(std::function<void()> action);
    Subscription AfterFrames(int frames, std::function<void()> action);
    Subscription After(Duration delay, std::function<void()> action, TimeKind kind = TimeKind::Scaled);
    Subscription Every(Duration interval, std::function<void()> action, TimeKind kind = TimeKind::Scaled);
    Subscription OnUpdate(std::function<void()> action);
    Subscription AtEndOfFrame(std::function<void()> action);      // once, at the end of this frame
    Subscription EveryEndOfFrame(std::function<void()> action);   // at the end of every frame

    // Thread-safe: runs the action on the main thread at the start of the next frame.
    void Post(std::function<void()> action);

    void SetTimeScale(double scale);
    double TimeScale() const;
    Duration Time() const;            // scaled time since the first frame
    Duration UnscaledTime() const;
    Duration DeltaTime() const;       // scaled length of the last frame
    Duration UnscaledDeltaTime() const;
    std::int64_t FrameCount() const;
    IClock& Clock() const;

    // The scheduler of the running app (or of a test); absent until one is made current.
    static Scheduler* Current();
    static void SetCurrent(Scheduler* scheduler);

    // The coroutine frames of unfinished tasks; those still alive when the scheduler is destroyed
    // are destroyed first, in the destructor. Used by Task.
    void AdoptTaskFrame(std::coroutine_handle<> frame);
    void ReleaseTaskFrame(std::coroutine_handle<> frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
