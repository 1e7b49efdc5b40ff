/*
 * Keeps the process-wide map from type key to handler list and refuses a key that is already
 * taken. ListOf in the header registers a class on first use and caches the returned reference.
 */
#include "foundation/events/EventManager.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace MerrowinLab::Events {
namespace {

struct RegisteredEvent {
    const Utils::TypeIdentity* Type;
    std::unique_ptr<HandlerListBase> Handlers;
};

// Never destroyed: subscriptions held by static objects may end after the registry would have.
std::unordered_map<std::int32_t, RegisteredEvent>& EventBag()
{
    static auto* eventBag = new std::unordered_map<std::int32_t, RegisteredEvent>();
    return *eventBag;
}

} // namespace

HandlerListBase& EventManager::RegisterEventClass(const Utils::TypeIdentity& type, std::int32_t key,
                                                  std::unique_ptr<HandlerListBase> list)
{
    auto& bag = EventBag();
    const auto it = bag.find(key);
    if (it != bag.end()) {
        // Throwing leaves the caller's static uninitialised, so its next use registers again and
        // fails again.
        throw std::logic_error("Event classes " + std::string(it->second.Type->Name) + " and " +
                               std::string(type.Name) + " have the same type key " + std::to_string(key));
    }
    // Refers to the heap object behind the unique_ptr, so later insertions leave it valid.
    return *bag.emplace(key, RegisteredEvent{&type, std::move(list)}).first->second.Handlers;
}

} // namespace MerrowinLab::Events
