#pragma once

#include "link/discovery/DiscoverySettings.h"
#include "link/session/ProtobufProtocol.h"
#include "link/transport/InternetReconnectionTransportProxy.h"
#include "link/transport/PollingQueueSettings.h"
#include "link/transport/TcpTransportSettings.h"

#include <functional>
#include <memory>

namespace NetworkCore {

// What the protocol factory is made from: the settings of every chain member and, for Bluetooth,
// the maker of the platform's transport.
struct ProtocolFactoryTemplate {
    TcpTransportSettings Tcp;
    PollingQueueSettings Polling;
    DiscoverySettings Discovery;
    RelayReconnectionSettings Relay;
    ProtocolDeviceFacts Device;
    std::function<std::unique_ptr<ITransport>()> BluetoothTransportTemplate;
};

} // namespace NetworkCore
