#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace NetworkCore {

struct TcpTransportSettings {
    // How long one attempt waits for its connect to complete.
    std::chrono::milliseconds ConnectTimeout{2000};
    // Frames longer than this drop the link instead of being allocated.
    std::int32_t MaxFrameLength = 64 * 1024 * 1024;
    // Frames sent but not yet written; a peer that stops reading past either bound has its link
    // dropped, so the app's memory does not grow with what it cannot deliver. One frame always fits.
    std::size_t MaxQueuedSendFrames = 10000;
    std::size_t MaxQueuedSendBytes = 32 * 1024 * 1024;
};

} // namespace NetworkCore
