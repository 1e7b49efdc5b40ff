#pragma once

#include "engine/loop/CancellationToken.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/Task.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace engine::detail {

// Suspends a task until the scheduler calls back or the token is cancelled. A cancelled await
// removes its scheduled callback and throws TaskCancelled into the task.
class ScheduledAwaiter {
public:
    // Called with nullptr to resume normally, or with an error to throw into the task.
    using Resume = std::function<void(std::exception_ptr)>;
    using Schedule = std::function<Subscription(Scheduler&, Resume)>;

    ScheduledAwaiter(Schedule schedule, CancellationToken token, std::function<bool()> ready = {});

    bool await_ready() const;
    template <class T>
    void await_suspend(std::coroutine_handle<TaskPromise<T>> frame)
    {
        Suspend(frame.promise().TaskScheduler(), frame);
    }
    void await_resume();

private:
    void Suspend(Scheduler& scheduler, std::coroutine_handle<> frame);

    Schedule schedule_;
    CancellationToken token_;
    std::function<bool()> ready_;
    std::coroutine_handle<> frame_;
    std::exception_ptr error_;
    Subscription scheduled_;
    Subscription registration_;
};

} // namespace engine::detail
