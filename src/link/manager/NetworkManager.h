#pragma once

#include "engine/loop/Clock.h"
#include "link/connection/ConnectionData.h"
#include "link/connection/NetworkConnectionType.h"
#include "link/connection/OnHostAvailableCallback.h"
#include "link/manager/ConnectionKeySettings.h"
#include "link/manager/ProtocolFactory.h"
#include "link/session/IProtocol.h"

#include <memory>
#include <optional>
#include <string>

namespace NetworkCore {

// The app's entry point to the desktop link: builds one protocol and chain per connection type,
// connects, reconnects, runs discovery and derives the connection keys. Main thread only; Tick()
// runs the link's per-frame work.
class NetworkManager {
public:
    using ServerInfo = Pavox::Network::Proto::UdpMessage::ServerInfo;
    using ConnectionFailedCallback = ITransport::ConnectionFailedCallback;
    using ReconnectionTimeoutCallback = ITransport::ReconnectionTimeoutCallback;

    NetworkManager(std::string appVersionPva, std::uint32_t uiVersionPva, std::string deviceId, ProtocolFactoryTemplate networkFactoryTemplate,
        bool enableLogging, const engine::IClock& clock, ConnectionKeySettings keySettings);
    ~NetworkManager();
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    IProtocol* Protocol() const { return protocol_; }

    void InitializeConnectionType(NetworkConnectionType connection);
    void DisposeCurrentConnection();
    void CheckFactoryInstantiated();

    void TryConnect(const ServerInfo& host);
    // Replaces data.ConnectionKey with the relay key of userInputKey; the protocol gets a copy.
    void TryConnect(ConnectionData& data, const std::string& userInputKey);
    void TryConnectBluetooth();
    void ReconnectToCurrentHost(ReconnectionTimeoutCallback callback);

    void SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback callback);
    void SubscribeToServerResponse(ServerResponseDelegate callback);
    void SubscribeToTransportStatusChange(TransportStatusChangedDelegate callback);
    void SubscribeToConnectionFailed(ConnectionFailedCallback callback);
    void SubscribeToHostAvailable(OnHostAvailableCallback callback);
    void StartScanningForHosts();
    void StopScanningForHosts();
    void OnHostFound(const ServerInfo& host);

    std::string CalculateHWPVAKey();
    std::string CalculateInternetReconnectionKey();
    // The relay key of a user's connection code.
    std::string CalculateRelayKey(const std::string& code) const;
    static std::string ComputeMD5ConnectionString(const std::string& input, const std::string& salt);

    static void SetSessionPVAToken(const std::string& token);
    static void SetSessionPVWTokenSalted3(const std::string& token);
    static void SetLatestAvailablePvaVersion(const std::string& version);
    static std::string SessionPVAToken();
    static std::string SessionPVWTokenSalted3();
    static std::string LatestAvailablePvaVersion();
    // For tests that run several sessions in one process.
    static void ResetSessionTokens();

    const std::string& HWPVAKey() const { return hwPvaKey_; }
    const std::optional<ServerInfo>& CurrentWifiHost() const { return currentWifiHost_; }
    const std::optional<ConnectionData>& CurrentInternetHost() const { return currentInternetHost_; }
    NetworkConnectionType LastConnection() const { return lastConnection_; }
    ITransport* OuterTransport() const { return chain_.transport; }
    const ProtocolFactory::Chain& ChainElements() const { return chain_; }

    // Main thread, once per frame.
    void Tick();

private:
    const std::string appVersionPva_;
    const std::uint32_t uiVersionPva_;
    const std::string deviceId_;
    const ProtocolFactoryTemplate networkFactoryTemplate_;
    const bool enableLogging_;
    const engine::IClock& clock_;
    const ConnectionKeySettings keySettings_;

    std::unique_ptr<ProtocolFactory> factory_;
    // A factory disposed while it was ticking lives until its tick returns.
    std::unique_ptr<ProtocolFactory> retiredFactory_;
    bool ticking_ = false;
    IProtocol* protocol_ = nullptr;
    ProtocolFactory::Chain chain_;
    NetworkConnectionType lastConnection_ = NetworkConnectionType::Default;
    OnHostAvailableCallback hostFoundCallback_;
    std::optional<ConnectionData> currentInternetHost_;
    std::optional<ServerInfo> currentWifiHost_;
    std::string hwPvaKey_;
};

} // namespace NetworkCore
