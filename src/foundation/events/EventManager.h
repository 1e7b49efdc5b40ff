#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/events/HandlerListBase.h"
#include "foundation/events/IEvent.h"
#include "foundation/utils/TypeIdentity.h"
#include "foundation/utils/TypeManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace MerrowinLab::Events {

// The registry: one handler list per event class, filed under the class's type key. An event class
// registers on the first use of its base; a class whose key another class already holds fails with
// std::logic_error on every use. Lists live for the whole process. Main thread only.
class EventManager {
public:
    template <class T>
    static void SubscribeTo(const typename T::Handler& handler)
    {
        ListOf<T>().Add(handler);
    }

    template <class T>
    static engine::Subscription SubscribeOwned(typename T::Callable callable)
    {
        return ListOf<T>().AddOwned(std::move(callable));
    }

    template <class T>
    static void UnsubscribeFrom(const typename T::Handler& handler)
    {
        ListOf<T>().Remove(handler);
    }

    template <class T, class... Ta>
    static void DispatchEvent(const Ta&... data)
    {
        ListOf<T>().Dispatch(data...);
    }

    template <class T>
    static std::size_t HandlerCount()
    {
        return ListOf<T>().Count();
    }

    // Files list under key for type; a key held by another type fails with std::logic_error.
    static HandlerListBase& RegisterEventClass(const Utils::TypeIdentity& type, std::int32_t key,
                                               std::unique_ptr<HandlerListBase> list);

private:
    template <class T>
    static typename T::HandlerListType& ListOf()
    {
        static_assert(std::is_base_of_v<IEvent, T>, "an event class derives from EventBase of itself");
        static auto& list = static_cast<typename T::HandlerListType&>(
            RegisterEventClass(Utils::TypeOf<T>(), Utils::TypeManager::GetTypeIndex<T>(),
                               std::make_unique<typename T::HandlerListType>()));
        return list;
    }
};

} // namespace MerrowinLab::Events
