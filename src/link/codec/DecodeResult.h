#pragma once

#include "link/codec/WireError.h"

#include <optional>

namespace NetworkCore {

// A decoded message, or why the bytes did not decode.
template <class T>
struct DecodeResult {
    std::optional<T> message;
    std::optional<WireError> error;

    bool Ok() const { return message.has_value(); }
};

} // namespace NetworkCore
