#pragma once

#include "engine/loop/Clock.h"
#include "link/connection/NetworkConnectionType.h"
#include "link/manager/ConnectionObject.h"
#include "link/manager/ProtocolFactoryTemplate.h"

#include <memory>
#include <string>
#include <vector>

namespace NetworkCore {

class TCPIPTransport;
class UDPAutomaticServerSearcherTransportProxy;
class InternetReconnectionTransportProxy;

// Builds, for one connection type, the protocol and its transport chain, and owns what it built:
// destroying the factory destroys every chain.
class ProtocolFactory {
public:
    // The chain members handed back with a protocol; each is null when the chain has none.
    struct Chain {
        ITransport* transport = nullptr;
        TCPIPTransport* tcpTransport = nullptr;
        UDPAutomaticServerSearcherTransportProxy* updBroadcaster = nullptr;
        InternetReconnectionTransportProxy* internetProxy = nullptr;
    };

    ProtocolFactory(const engine::IClock& clock, ProtocolFactoryTemplate factoryTemplate);
    ~ProtocolFactory();
    ProtocolFactory(const ProtocolFactory&) = delete;
    ProtocolFactory& operator=(const ProtocolFactory&) = delete;

    // The live factory, or null.
    static ProtocolFactory* Instance();

    // Null (and an empty chain) for Default or an unknown type.
    IProtocol* GetProtocol(NetworkConnectionType connectionType, const std::string& appVersionPVA, std::uint32_t uiVersionPVA,
        const std::string& deviceId, bool enableLogging, Chain& chain);
    NetworkConnectionType ConnectionType() const { return connectionType_; }

    void SetDefaultProtocol(std::string name) { defaultProtocol_ = std::move(name); }
    const std::string& DefaultProtocol() const { return defaultProtocol_; }

    const std::vector<std::unique_ptr<ConnectionObject>>& Children() const { return children_; }
    void Tick();

private:
    const engine::IClock& clock_;
    const ProtocolFactoryTemplate template_;
    NetworkConnectionType connectionType_ = NetworkConnectionType::Default;
    std::string defaultProtocol_;
    std::vector<std::unique_ptr<ConnectionObject>> children_;
};

} // namespace NetworkCore
