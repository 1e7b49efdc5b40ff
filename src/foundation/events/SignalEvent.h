#pragma once

#include "foundation/events/EventHandler.h"
#include "foundation/events/HandlerList.h"
#include "foundation/events/ISignalEvent.h"
#include "foundation/events/SignalManager.h"

namespace PVA::Core {

// A signal object: `class ReadySignal : public SignalEvent<ReadySignal> {};` then
// `ReadySignal().Listen(handler)`; every object of a class shares the class's handler list.
template <class T, class... Ta>
class SignalEvent : public ISignalEvent {
    static_assert(sizeof...(Ta) <= 1, "a signal carries at most one payload");

public:
    using Handler = MerrowinLab::Events::EventHandler<const Ta&...>;
    using HandlerListType = MerrowinLab::Events::HandlerList<const Ta&...>;

    void Listen(const Handler& handler) const { SignalManager::SubscribeTo<T>(handler); }
    void Unlisten(const Handler& handler) const { SignalManager::UnsubscribeFrom<T>(handler); }
    void Fire(const Ta&... data) const { SignalManager::DispatchEvent<T>(data...); }
};

} // namespace PVA::Core
