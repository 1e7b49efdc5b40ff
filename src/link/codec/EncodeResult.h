#pragma once

#include "link/codec/WireError.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace NetworkCore {

// The bytes of an encoded message, or why there are none.
struct EncodeResult {
    std::vector<std::uint8_t> bytes;
    std::optional<WireError> error;

    bool Ok() const { return !error; }
};

} // namespace NetworkCore
