#pragma once

#include "link/manager/NetworkManager.h"

#include <optional>
#include <string>

namespace PVA::Network {

// Two values the link's manager keeps, for the connection screens and the analytics.
class ReflectionHelper {
public:
    // The host of the manager's last Wi-Fi connect; nothing after a Bluetooth or Internet one.
    static std::optional<NetworkCore::NetworkManager::ServerInfo> GetCurrentWifiHost(const NetworkCore::NetworkManager& manager)
    {
        return manager.LastConnection() == NetworkCore::NetworkConnectionType::WiFi ? manager.CurrentWifiHost() : std::nullopt;
    }
    // The app token of the last handshake reply; empty when there is none.
    static std::string GetSessionPVAToken() { return NetworkCore::NetworkManager::SessionPVAToken(); }
};

} // namespace PVA::Network
