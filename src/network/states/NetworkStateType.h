#pragma once

namespace PVA::Network {

// The network session's state kinds.
enum class NetworkStateType {
    Default = 0,
    Initializing = 1,
    SelectConnection = 2,
    AutoConnect = 3,
    Connected = 4,
    Disconnected = 5,
    Reconnection = 6,
};

} // namespace PVA::Network
