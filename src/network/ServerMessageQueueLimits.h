#pragma once

#include <cstddef>

namespace PVA::Network {

// The bounds on the desktop's messages waiting for the main thread.
struct ServerMessageQueueLimits {
    std::size_t MaxEntries = 200000;
    // Each message counts its frame's length, each push its texts, both a fixed cost more.
    std::size_t MaxBytes = 64 * 1024 * 1024;
};

} // namespace PVA::Network
