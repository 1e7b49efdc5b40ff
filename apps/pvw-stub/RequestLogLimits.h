#pragma once

#include <cstddef>

namespace pvwstub {

// How many requests (and bytes of them) may wait for the request log's writer.
struct RequestLogLimits {
    std::size_t MaxMessages = 10000;
    std::size_t MaxBytes = 8 * 1024 * 1024;
};

} // namespace pvwstub
