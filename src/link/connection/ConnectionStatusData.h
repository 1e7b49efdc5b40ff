#pragma once

#include "link/connection/ConnectionStatusType.h"

namespace NetworkCore::Utils {

// What a transport hands to the connection-failed callback.
struct ConnectionStatusData {
    ConnectionStatusType Type = ConnectionStatusType::Undefined;
};

} // namespace NetworkCore::Utils
