#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Container;

namespace detail {

// The identifier of a keyed binding: an enumeration member.
struct BindingId {
    const std::type_info* type;
    std::int64_t value;

    bool operator==(const BindingId& other) const { return *type == *other.type && value == other.value; }
};

// The container's hooks an object has, found from its concrete type.
struct HookCasts {
    IInitializable* (*initializable)(void*) = nullptr;
    ITickable* (*tickable)(void*) = nullptr;
    IDisposable* (*disposable)(void*) = nullptr;

    bool InitializesOrTicks() const { return initializable || tickable; }
};

// How one concrete object is obtained and, for a single, the object once there is one.
struct Provider {
    std::type_index type = typeid(void);
    std::string name;
    HookCasts hooks;
    // Builds a new object; empty for a bound instance.
    std::function<std::shared_ptr<void>(Container&)> make;
    void* instance = nullptr;
    // Position among the bindings, for the order of the initialise and per-frame hooks.
    std::size_t order = 0;
};

enum class Scope { Transient, Single, Cached };

struct Contract {
    std::type_index type;
    void* (*cast)(void*) = nullptr; // concrete object -> contract
};

struct Binding {
    std::size_t index = 0;
    std::vector<Contract> contracts;
    std::string contractNames;
    std::optional<BindingId> id;
    std::optional<std::type_index> onlyFor;
    Scope scope = Scope::Transient;
    bool nonLazy = false;
    // True once the concrete type came from FromNew (To<>), the only kind AsSingle shares.
    bool fromNew = false;
    std::shared_ptr<Provider> provider;
};

} // namespace detail

} // namespace engine
