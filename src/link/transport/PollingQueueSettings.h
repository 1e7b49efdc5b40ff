#pragma once

#include <cstddef>

namespace NetworkCore {

// The bound on received messages waiting for the polling thread. A peer that gets further ahead
// than this is disconnected, as for a frame over the length limit.
struct PollingQueueSettings {
    std::size_t MaxMessages = 100000;
    // Counts each message's bytes and a fixed cost per message. A message that finds the queue
    // empty is always taken, however long.
    std::size_t MaxBytes = 96 * 1024 * 1024;
};

} // namespace NetworkCore
