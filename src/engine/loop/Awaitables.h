#pragma once

#include "engine/loop/CancellationToken.h"
#include "engine/loop/Clock.h"
#include "engine/loop/ScheduledAwaiter.h"
#include "engine/loop/Scheduler.h"

#include <functional>

namespace engine {

// What a Task can co_await on its scheduler. Each takes an optional token: once it is cancelled
// the await throws TaskCancelled (at once if it already was).

// Resumes in the next frame's next-frame step.
detail::ScheduledAwaiter NextFrame(CancellationToken token = {});
// Resumes `frames` frames later.
detail::ScheduledAwaiter Frames(int frames, CancellationToken token = {});
// Resumes when the delay has passed on the given time (scaled time stops while paused).
detail::ScheduledAwaiter Delay(Duration delay, TimeKind kind = TimeKind::Scaled, CancellationToken token = {});
detail::ScheduledAwaiter Delay(Duration delay, CancellationToken token);
// Resumes at the end of the current frame (of the next one when called from an end-of-frame callback).
detail::ScheduledAwaiter EndOfFrame(CancellationToken token = {});
// Goes on at once if the condition holds, else checks it in every frame's update step. An
// exception from the condition is thrown into the task.
detail::ScheduledAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {});

} // namespace engine
