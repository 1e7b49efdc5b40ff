#include "link/manager/ProtocolFactory.h"

#include "link/discovery/UDPAutomaticServerSearcherTransportProxy.h"
#include "link/logging/Logger.h"
#include "link/transport/PollingThreadTransportProxy.h"
#include "link/transport/TCPIPTransportWithHeaders.h"

namespace NetworkCore {

namespace {

ProtocolFactory* g_instance = nullptr;

const char* NameOf(NetworkConnectionType type)
{
    switch (type) {
    case NetworkConnectionType::WiFi: return "WiFi";
    case NetworkConnectionType::Internet: return "Internet";
    case NetworkConnectionType::Bluetooth: return "Bluetooth";
    case NetworkConnectionType::Default: break;
    }
    return "Default";
}

} // namespace

ProtocolFactory::ProtocolFactory(const engine::IClock& clock, ProtocolFactoryTemplate factoryTemplate)
    : clock_(clock), template_(std::move(factoryTemplate))
{
    g_instance = this;
    if (!template_.BluetoothTransportTemplate) {
        Logger::LogError("[ProtocolFactory]: the Bluetooth transport template is missing; no Bluetooth chain can be built");
    }
    Logger::Log("NetworkCore v0.97 (Protocol v" + std::to_string(Pavox::Network::Proto::TcpMessage::VersionMajor) + "."
        + std::to_string(Pavox::Network::Proto::TcpMessage::VersionMinor) + ")");
}

ProtocolFactory::~ProtocolFactory()
{
    children_.clear();
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

ProtocolFactory* ProtocolFactory::Instance() { return g_instance; }

IProtocol* ProtocolFactory::GetProtocol(NetworkConnectionType connectionType, const std::string& appVersionPVA, std::uint32_t uiVersionPVA,
    const std::string& deviceId, bool enableLogging, Chain& chain)
{
    connectionType_ = connectionType;
    chain = Chain{};
    if (connectionType != NetworkConnectionType::WiFi && connectionType != NetworkConnectionType::Internet
        && !(connectionType == NetworkConnectionType::Bluetooth && template_.BluetoothTransportTemplate)) {
        return nullptr;
    }
    auto object = std::make_unique<ConnectionObject>(NameOf(connectionType));
    IProtocol* protocol = object->AttachProtocol(std::make_unique<ProtobufProtocol>(clock_, template_.Device));
    ITransport* outer = nullptr;
    if (connectionType == NetworkConnectionType::Bluetooth) {
        outer = object->AttachTransport(template_.BluetoothTransportTemplate());
    } else {
        auto* tcp = object->AttachTransport(std::make_unique<TCPIPTransportWithHeaders>(template_.Tcp));
        auto* polling = object->AttachTransport(std::make_unique<PollingThreadTransportProxy>(template_.Polling));
        polling->SetTransport(tcp);
        chain.tcpTransport = tcp;
        if (connectionType == NetworkConnectionType::WiFi) {
            auto* searcher = object->AttachTransport(std::make_unique<UDPAutomaticServerSearcherTransportProxy>(clock_, template_.Discovery));
            outer = searcher->SetTransport(polling);
            chain.updBroadcaster = searcher;
        } else {
            auto* relay = object->AttachTransport(std::make_unique<InternetReconnectionTransportProxy>(clock_, template_.Relay));
            outer = relay->SetTransport(polling);
            chain.internetProxy = relay;
        }
    }
    chain.transport = outer;
    protocol->SetTransport(outer);
    protocol->SetAppVersionPVA(appVersionPVA);
    protocol->SetUIVersionPVA(uiVersionPVA);
    protocol->SetDeviceId(deviceId);
    protocol->SetDebugLogging(enableLogging);
    children_.push_back(std::move(object));
    return protocol;
}

void ProtocolFactory::Tick()
{
    for (const auto& child : children_) {
        child->Tick();
    }
}

} // namespace NetworkCore
