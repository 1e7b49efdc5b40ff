#pragma once

#include "foundation/events/ISignalEvent.h"

#include <type_traits>

namespace PVA::Core {

// The earlier form of the bus, kept for its declared users: one handler list per signal class,
// made on the class's first use, dispatched like the event bus. Main thread only.
class SignalManager {
public:
    template <class T>
    static void SubscribeTo(const typename T::Handler& handler)
    {
        ListOf<T>().Add(handler);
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

private:
    template <class T>
    static typename T::HandlerListType& ListOf()
    {
        static_assert(std::is_base_of_v<ISignalEvent, T>, "a signal class derives from SignalEvent of itself");
        static typename T::HandlerListType list;
        return list;
    }
};

} // namespace PVA::Core
