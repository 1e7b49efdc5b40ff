#pragma once

#include "foundation/utils/NotImplementedException.h"
#include "foundation/utils/TypeIdentity.h"
#include "foundation/utils/TypeManager.h"

#include <cstdint>
#include <unordered_map>

namespace MerrowinLab {

// Static service locator keyed by type key. It does not own the services: an owner that goes away
// before the end of the run unregisters itself. Main thread only.
class Services {
public:
    // A second service for the same T fails with std::invalid_argument and keeps the first.
    template <class T>
    static void RegisterService(T& service)
    {
        Register(Utils::TypeManager::GetTypeIndex<T>(), Utils::TypeOf<T>(), &service);
    }

    // Removes service when it is the one registered for T.
    template <class T>
    static void UnregisterService(const T& service)
    {
        Unregister(Utils::TypeManager::GetTypeIndex<T>(), Utils::TypeOf<T>(), &service);
    }

    // Throws NotImplementedException "Service not available!" when no T is registered.
    template <class T>
    static T& Get()
    {
        return *static_cast<T*>(Find(Utils::TypeManager::GetTypeIndex<T>(), Utils::TypeOf<T>()));
    }

private:
    struct Entry {
        const Utils::TypeIdentity* Type;
        void* Service;
    };
    static std::unordered_map<std::int32_t, Entry>& Map();
    static void Register(std::int32_t key, const Utils::TypeIdentity& type, void* service);
    static void Unregister(std::int32_t key, const Utils::TypeIdentity& type, const void* service);
    static void* Find(std::int32_t key, const Utils::TypeIdentity& type);
};

} // namespace MerrowinLab
