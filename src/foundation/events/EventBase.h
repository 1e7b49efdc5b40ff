#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/events/EventHandler.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/HandlerList.h"
#include "foundation/events/IEvent.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace MerrowinLab::Events {

// Base of every event class: `class AppClosingEvent : public EventBase<AppClosingEvent> {};` has no
// payload, `class FlagEvent : public EventBase<FlagEvent, bool> {};` hands each handler a bool.
// Raising calls the handlers synchronously, in subscription order, on the raiser's stack.
template <class T, class... Ta>
class EventBase : public IEvent {
    static_assert(sizeof...(Ta) <= 1, "an event carries at most one payload");

public:
    using Handler = EventHandler<const Ta&...>;
    using Callable = std::function<void(const Ta&...)>;
    using HandlerListType = HandlerList<const Ta&...>;

    static void Subscribe(const Handler& handler) { EventManager::SubscribeTo<T>(handler); }
    template <class C, class M>
    static void Subscribe(C* target, M method)
    {
        Subscribe(Handler::FromMethod(target, method));
    }
    template <class F>
        requires std::is_function_v<F>
    static void Subscribe(F* function)
    {
        Subscribe(Handler::FromFunction(function));
    }

    static void Unsubscribe(const Handler& handler) { EventManager::UnsubscribeFrom<T>(handler); }
    template <class C, class M>
    static void Unsubscribe(C* target, M method)
    {
        Unsubscribe(Handler::FromMethod(target, method));
    }
    template <class F>
        requires std::is_function_v<F>
    static void Unsubscribe(F* function)
    {
        Unsubscribe(Handler::FromFunction(function));
    }

    // For lambdas and other callables without identity: the token ends the subscription.
    static engine::Subscription SubscribeToken(Callable callable)
    {
        return EventManager::SubscribeOwned<T>(std::move(callable));
    }

    static void Invoke(const Ta&... data) { EventManager::DispatchEvent<T>(data...); }

protected:
    EventBase() = default;
    ~EventBase() = default;
};

} // namespace MerrowinLab::Events
