/*
 * Builds the awaiters that tasks suspend on. Each factory wraps one scheduler call in a function
 * that the awaiter runs on suspension, passing it a resume callback that takes an optional error.
 * Cancellation is the second way to resume. Both ways end in await_resume, which drops the
 * registrations and throws if the wait was cancelled or failed.
 */
#include "engine/loop/Awaitables.h"

#include "engine/loop/TaskCancelled.h"

#include <memory>
#include <utility>

namespace engine {

namespace detail {

ScheduledAwaiter::ScheduledAwaiter(Schedule schedule, CancellationToken token, std::function<bool()> ready)
    : schedule_(std::move(schedule)), token_(std::move(token)), ready_(std::move(ready))
{
}

// Returning true skips suspension and goes straight to await_resume, which throws for a cancelled
// token. The token is tested first, so the condition is not called once cancellation was
// requested.
bool ScheduledAwaiter::await_ready() const
{
    return token_.IsCancellationRequested() || (ready_ && ready_());
}

void ScheduledAwaiter::Suspend(Scheduler& scheduler, std::coroutine_handle<> frame)
{
    frame_ = frame;
    // Either path resumes the task last: the task may end and free this awaiter.
    scheduled_ = schedule_(scheduler, [this](std::exception_ptr error) {
        error_ = std::move(error);
        frame_.resume();
    });
    registration_ = token_.Register([this](const std::string&) {
        // The scheduled call is dropped first; otherwise it could later resume a coroutine that
        // has moved on or ended.
        scheduled_.Dispose();
        frame_.resume();
    });
}

void ScheduledAwaiter::await_resume()
{
    // Both registrations go, whichever one fired: a WaitUntil check is registered for every
    // update, and a token can outlive this await. Cancellation is tested before the stored error
    // and so takes precedence over it.
    scheduled_.Dispose();
    registration_.Dispose();
    token_.ThrowIfCancellationRequested();
    if (error_) {
        std::rethrow_exception(error_);
    }
}

} // namespace detail

detail::ScheduledAwaiter NextFrame(CancellationToken token)
{
    return Frames(1, std::move(token));
}

detail::ScheduledAwaiter Frames(int frames, CancellationToken token)
{
    return detail::ScheduledAwaiter(
        [frames](Scheduler& scheduler, detail::ScheduledAwaiter::Resume resume) {
            return scheduler.AfterFrames(frames, [resume = std::move(resume)] { resume(nullptr); });
        },
        std::move(token));
}

detail::ScheduledAwaiter Delay(Duration delay, TimeKind kind, CancellationToken token)
{
    return detail::ScheduledAwaiter(
        [delay, kind](Scheduler& scheduler, detail::ScheduledAwaiter::Resume resume) {
            return scheduler.After(delay, [resume = std::move(resume)] { resume(nullptr); }, kind);
        },
        std::move(token));
}

detail::ScheduledAwaiter Delay(Duration delay, CancellationToken token)
{
    return Delay(delay, TimeKind::Scaled, std::move(token));
}

detail::ScheduledAwaiter EndOfFrame(CancellationToken token)
{
    return detail::ScheduledAwaiter(
        [](Scheduler& scheduler, detail::ScheduledAwaiter::Resume resume) {
            return scheduler.AtEndOfFrame([resume = std::move(resume)] { resume(nullptr); });
        },
        std::move(token));
}

detail::ScheduledAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    // Shared so that the first check and the per-frame checks use the same function object,
    // including any state it keeps.
    auto shared = std::make_shared<std::function<bool()>>(std::move(condition));
    return detail::ScheduledAwaiter(
        [shared](Scheduler& scheduler, detail::ScheduledAwaiter::Resume resume) {
            return scheduler.OnUpdate([shared, resume = std::move(resume)] {
                try {
                    if (!(*shared)()) {
                        return;
                    }
                } catch (...) {
                    // Passing the exception to resume makes it surface in the awaiting task rather
                    // than in the scheduler's update step.
                    resume(std::current_exception());
                    return;
                }
                // Outside the try, so an exception escaping from the resumption is not taken for
                // one from the condition.
                resume(nullptr);
            });
        },
        std::move(token), [shared] { return (*shared)(); });
}

} // namespace engine

