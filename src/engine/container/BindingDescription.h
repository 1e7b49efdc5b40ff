#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What one binding serves, read back after composing, so a composition can be checked against
// the list it must follow. Type names are demangled and fully qualified.
struct BindingDescription {
    enum class Lifetime { PerRequest, Single, Cached, Instance };

    std::vector<std::string> contracts;
    // The type the binding builds or holds; empty while nothing provides it.
    std::string concrete;
    Lifetime lifetime = Lifetime::PerRequest;
    bool builtAtStart = false;
    // Whether the binding holds its object now (a single or cached one made, or an instance).
    bool built = false;
    // The identifier's enumeration value, for a binding keyed by one.
    std::optional<std::int64_t> key;
    // The only consumer it serves, when it serves one.
    std::optional<std::string> onlyFor;
    bool initialises = false;
    bool ticks = false;
    bool disposes = false;
};

} // namespace engine
