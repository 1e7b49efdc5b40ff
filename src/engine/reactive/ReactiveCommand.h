#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/SubscriberList.h"

#include <functional>

namespace engine {

namespace detail {

template <class... Args>
class ReactiveCommandBase : public IDisposable {
public:
    using Observer = std::function<void(Args...)>;

    void Execute(Args... args)
    {
        if (!disposed_) {
            observers_.Notify(args...);
        }
    }

    Subscription Subscribe(Observer observer)
    {
        if (disposed_) {
            return {};
        }
        return observers_.Add(std::move(observer));
    }

    void Dispose() override
    {
        disposed_ = true;
        observers_.Clear();
    }
    bool IsDisposed() const { return disposed_; }

private:
    SubscriberList<Args...> observers_;
    bool disposed_ = false;
};

} // namespace detail

// A command without memory: Execute hands the value to every subscriber, in subscription order.
// Subscribers do not hear earlier executions. After Dispose nothing is delivered any more.
// ReactiveCommand<> carries no value.
template <class T = void>
class ReactiveCommand final : public detail::ReactiveCommandBase<const T&> {};

template <>
class ReactiveCommand<void> final : public detail::ReactiveCommandBase<> {};

} // namespace engine
