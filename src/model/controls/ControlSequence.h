#pragma once

#include <coroutine>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>

namespace PVA::Core::Models {

class ControlModel;

// A lazily evaluated, single-pass sequence (of controls, attributes, ...): the walk advances only
// as far as the caller reads, so a caller that stops early does not walk a whole subtree.
template <class T>
class LazySequence {
public:
    using value_type = T;

    struct promise_type {
        const value_type* current = nullptr;
        std::exception_ptr error;

        LazySequence get_return_object() { return LazySequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(const value_type& value) noexcept
        {
            current = &value;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = LazySequence::value_type;

        iterator() = default;
        explicit iterator(Handle handle) : handle_(handle) {}
        const value_type& operator*() const { return *handle_.promise().current; }
        iterator& operator++()
        {
            Advance(handle_);
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.handle_ || it.handle_.done(); }

    private:
        Handle handle_;
    };

    // A sequence of nothing, without a coroutine frame to allocate.
    static LazySequence Empty() { return LazySequence(Handle{}); }

    LazySequence(LazySequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    LazySequence& operator=(LazySequence&&) = delete;
    ~LazySequence()
    {
        if (handle_) {
            handle_.destroy();
        }
    }

    // The sequence can be walked once; a second begin() continues where the first walk stopped.
    iterator begin()
    {
        if (!started_) {
            started_ = true;
            if (handle_) {
                Advance(handle_);
            }
        }
        return iterator(handle_);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    explicit LazySequence(Handle handle) : handle_(handle) {}

    static void Advance(Handle handle)
    {
        handle.resume();
        if (handle.promise().error) {
            std::rethrow_exception(std::exchange(handle.promise().error, nullptr));
        }
    }

    Handle handle_;
    bool started_ = false;
};

using ControlSequence = LazySequence<std::shared_ptr<ControlModel>>;

} // namespace PVA::Core::Models
