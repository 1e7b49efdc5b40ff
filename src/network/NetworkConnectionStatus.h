#pragma once

namespace PVA::Network {

// The app's view of the desktop link.
enum class NetworkConnectionStatus {
    None = 0,
    Initializing = 1,
    Connecting = 2,
    Reconnecting = 3,
    NotConnected = 4,
    Connected = 5,
    Disconnected = 6,
};

} // namespace PVA::Network
