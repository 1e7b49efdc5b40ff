#pragma once

#include "link/connection/NetworkConnectionType.h"

#include <cstdint>
#include <string>

namespace PVA::Installers {

// The network client's authored values (NetworkInstaller::Settings); times in seconds.
struct NetworkInstallerSettings {
    std::string NetworkFactoryTemplate;
    std::string LayoutFilePrefix;
    NetworkCore::NetworkConnectionType LastNetworkType = NetworkCore::NetworkConnectionType::Default;
    std::int32_t PvwTimeoutSeconds = 0;
    float TimeoutForReconnect = 0;
    float TimeoutForReconnectError = 0;
    float PingTimeout = 0;
    float BluetoothPingTimeout = 0;
    std::string LocalPvwIp;
    // The product's web API ("https://host"), where the installer link e-mail is asked for.
    std::string ProductWebApiHost;
    // Limits of the network client: the inflated size of a compressed layout text, and how long
    // a wait for desktop data or a stored item lasts.
    std::int32_t MaxInflatedJsonMegabytes = 64;
    float DependencyWaitTimeout = 30;
    float StorageRequestTimeout = 30;
};

} // namespace PVA::Installers
