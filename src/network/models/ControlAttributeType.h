#pragma once

#include <cstdint>

namespace PVA::Network {

// Whether a pushed control parameter carries one value or list data.
enum class ControlAttributeType : std::int32_t {
    Default = 0,
    Array = 1,
};

} // namespace PVA::Network
