#pragma once

#include <chrono>
#include <cstdint>

namespace NetworkCore {

struct TcpTransportSettings {
    // How long one attempt waits for its connect to complete.
    std::chrono::milliseconds ConnectTimeout{2000};
    // Frames longer than this drop the link instead of being allocated.
    std::int32_t MaxFrameLength = 64 * 1024 * 1024;
};

} // namespace NetworkCore
