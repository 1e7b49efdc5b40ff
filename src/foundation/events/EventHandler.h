/*
 * Packs a call target into a small value that can be stored, compared and called without
 * allocating. The two factories copy the pointer's bytes into callee_ and choose a matching static
 * thunk, the one place that still knows the concrete type. The call operator hands the handler to
 * that thunk, which copies the bytes back out and calls. The target object is not owned, so it
 * must outlive every call made through the handler.
 */
#pragma once

#include <cstring>
#include <functional>
#include <type_traits>

namespace MerrowinLab::Events {

// A handler with identity: bound from (object, member function) or a free function, and equal to
// another handler bound from the same pair. Trivially copyable, so raising copies no callables.
template <class... Args>
class EventHandler {
public:
    EventHandler() = default;

    template <class C, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*, Args...>
    static EventHandler FromMethod(C* target, M method)
    {
        static_assert(sizeof(M) <= CalleeSize, "member function pointer does not fit");
        EventHandler handler;
        // Constness is dropped for storage only: for a const target C is itself const, so
        // InvokeMethod casts back to a const pointer.
        handler.target_ = const_cast<std::remove_const_t<C>*>(target);
        std::memcpy(handler.callee_, &method, sizeof(M));
        handler.invoke_ = &InvokeMethod<C, M>;
        return handler;
    }

    template <class F>
        requires std::is_function_v<F> && std::is_invocable_v<F*, Args...>
    static EventHandler FromFunction(F* function)
    {
        EventHandler handler;
        std::memcpy(handler.callee_, &function, sizeof(F*));
        handler.invoke_ = &InvokeFunction<F>;
        return handler;
    }

    // Needs a bound handler: a default-constructed one has a null invoke_.
    void operator()(Args... args) const { invoke_(*this, args...); }
    explicit operator bool() const { return invoke_ != nullptr; }

    friend bool operator==(const EventHandler& a, const EventHandler& b)
    {
        return a.invoke_ == b.invoke_ && a.target_ == b.target_ &&
               std::memcmp(a.callee_, b.callee_, CalleeSize) == 0;
    }

private:
    struct Probe {
        void Method();
    };
    static constexpr std::size_t CalleeSize = sizeof(void (Probe::*)());

    template <class C, class M>
    static void InvokeMethod(const EventHandler& handler, Args... args)
    {
        M method;
        std::memcpy(&method, handler.callee_, sizeof(M));
        std::invoke(method, static_cast<C*>(handler.target_), args...);
    }

    template <class F>
    static void InvokeFunction(const EventHandler& handler, Args... args)
    {
        F* function;
        std::memcpy(&function, handler.callee_, sizeof(F*));
        function(args...);
    }

    void* target_ = nullptr;
    // Zero-filled so that equality can compare the whole buffer: where a function pointer fills 8
    // of 16 bytes, the other 8 match.
    alignas(void*) unsigned char callee_[CalleeSize]{};
    void (*invoke_)(const EventHandler&, Args...) = nullptr;
};

} // namespace MerrowinLab::Events
