/*
 * Holds the untyped half of the service locator: one map from type key to a raw pointer, kept with
 * the identity it was registered under. The header's templates erase the pointer's type and cast
 * it back, so the identity must match before a pointer is handed out.
 */
#include "foundation/utils/Services.h"

#include <stdexcept>
#include <string>

namespace MerrowinLab {

std::unordered_map<std::int32_t, Services::Entry>& Services::Map()
{
    static std::unordered_map<std::int32_t, Entry> services;
    return services;
}

void Services::Register(std::int32_t key, const Utils::TypeIdentity& type, void* service)
{
    // emplace leaves an existing entry untouched, so a failed registration changes nothing.
    if (!Map().emplace(key, Entry{&type, service}).second) {
        throw std::invalid_argument("A service is already registered under the key of " +
                                    std::string(type.Name));
    }
}

void Services::Unregister(std::int32_t key, const Utils::TypeIdentity& type, const void* service)
{
    const auto it = Map().find(key);
    if (it != Map().end() && it->second.Type == &type && it->second.Service == service) {
        Map().erase(it);
    }
}

void* Services::Find(std::int32_t key, const Utils::TypeIdentity& type)
{
    const auto it = Map().find(key);
    // Different type names can hash to the same key; comparing identities makes that a failed
    // lookup rather than a cast to the wrong type.
    if (it == Map().end() || it->second.Type != &type) {
        throw NotImplementedException("Service not available!");
    }
    return it->second.Service;
}

} // namespace MerrowinLab
