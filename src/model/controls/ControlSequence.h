#pragma once

#include <coroutine>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>

namespace PVA::Core::Models {

class ControlModel;

// A lazily evaluated, single-pass sequence of controls: the walk advances only as far as the
// caller reads, so a caller that stops early does not walk a whole subtree.
class ControlSequence {
public:
    using value_type = std::shared_ptr<ControlModel>;

    struct promise_type {
        const value_type* current = nullptr;
        std::exception_ptr error;

        ControlSequence get_return_object() { return ControlSequence(Handle::from_promise(*this)); }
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
        using value_type = ControlSequence::value_type;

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

    ControlSequence(ControlSequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ControlSequence& operator=(ControlSequence&&) = delete;
    ~ControlSequence()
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
            Advance(handle_);
        }
        return iterator(handle_);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    explicit ControlSequence(Handle handle) : handle_(handle) {}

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

} // namespace PVA::Core::Models
