#pragma once

#include "engine/loop/Scheduler.h"
#include "engine/loop/TaskCancelled.h"
#include "engine/reactive/UnhandledErrors.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

template <class T = void>
class Task;

namespace detail {

// What a task leaves behind: shared by the coroutine and every Task handle, so it outlives both.
struct TaskStateBase {
    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // A failure nobody awaited or read is reported once the last handle is gone.
    ~TaskStateBase()
    {
        if (error && !observed && !IsCancellation(error)) {
            UnhandledErrors::Report(error, "a task");
        }
    }

    void Observe()
    {
        observed = true;
        if (error) {
            std::rethrow_exception(error);
        }
    }

    static bool IsCancellation(const std::exception_ptr& error)
    {
        try {
            std::rethrow_exception(error);
        } catch (const TaskCancelled&) {
            return true;
        } catch (...) {
            return false;
        }
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

// A finished coroutine frees its own frame and hands control to the task awaiting it.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) const noexcept
    {
        const auto state = frame.promise().state;
        state->done = true;
        const std::coroutine_handle<> next = std::exchange(state->continuation, nullptr);
        frame.destroy();
        return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

// Tasks start at once and run on the scheduler that is current when they start; that scheduler
// owns the frame until the task ends and destroys it if it is destroyed first.
class PromiseBase {
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase()
    {
        if (scheduler_) {
            scheduler_->ReleaseTaskFrame(frame_);
        }
    }

    Scheduler& TaskScheduler() const { return *scheduler_; }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }

protected:
    void Adopt(std::coroutine_handle<> frame)
    {
        Scheduler* scheduler = Scheduler::Current();
        if (!scheduler) {
            throw std::logic_error("engine::Task started without a current Scheduler");
        }
        scheduler->AdoptTaskFrame(frame);
        scheduler_ = scheduler;
        frame_ = frame;
    }

private:
    Scheduler* scheduler_ = nullptr;
    std::coroutine_handle<> frame_;
};

template <class T>
class TaskPromise : public PromiseBase {
public:
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    Task<T> get_return_object();
    void unhandled_exception() noexcept { state->error = std::current_exception(); }
    template <class U>
    void return_value(U&& value)
    {
        state->value.emplace(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> : public PromiseBase {
public:
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();

    Task<void> get_return_object();
    void unhandled_exception() noexcept { state->error = std::current_exception(); }
    void return_void() const noexcept {}
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;

    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> awaiting) const
    {
        if (state->continuation) {
            throw std::logic_error("engine::Task awaited twice");
        }
        state->continuation = awaiting;
    }
    T await_resume() const
    {
        state->Observe();
        if constexpr (!std::is_void_v<T>) {
            return std::move(*state->value);
        }
    }
};

} // namespace detail

// A coroutine that runs on the main thread. It starts at once and runs until its first await;
// awaiting it from another task resumes that task when it ends, with its value or its exception.
// Dropping the Task does not stop it (fire and forget): an exception that nobody awaits or reads is
// reported through UnhandledErrors; a cancellation (TaskCancelled) is not.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    bool IsDone() const { return state_->done; }

    // The value (or exception) of a finished task; for a value, call it once.
    T Result()
    {
        if (!state_->done) {
            throw std::logic_error("engine::Task::Result: the task has not finished");
        }
        return detail::TaskAwaiter<T>{state_}.await_resume();
    }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>{state_}; }

private:
    friend class detail::TaskPromise<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object()
{
    Adopt(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
    return Task<T>(state);
}

inline Task<void> TaskPromise<void>::get_return_object()
{
    Adopt(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
    return Task<void>(state);
}

} // namespace detail

} // namespace engine
