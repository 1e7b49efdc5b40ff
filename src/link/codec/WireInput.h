#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace NetworkCore {

// A byte source for the streaming decode forms: the bytes and a read position that decoding
// moves forward.
struct WireInput {
    std::span<const std::uint8_t> data;
    std::size_t position = 0;

    std::size_t Remaining() const { return data.size() - position; }
};

} // namespace NetworkCore
