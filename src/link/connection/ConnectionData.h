#pragma once

#include <cstdint>
#include <string>

namespace NetworkCore {

// The target of an Internet relay connection. Copies are independent values.
struct ConnectionData {
    std::string Address;
    std::int32_t Port = 0;
    std::string HostName;
    std::string ConnectionKey;
};

} // namespace NetworkCore
