#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "link/connection/ConnectionData.h"
#include "link/connection/NetworkConnectionType.h"
#include "link/manager/NetworkManager.h"
#include "network/ConnectionHostData.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class PreferenceStore;
class Scheduler;
} // namespace engine

namespace PVA::Installers {
struct NetworkInstallerSettings;
} // namespace PVA::Installers

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Network {

class NetworkConnectionStateController;
class NetworkController;
struct NetworkConnectionChangedEventData;

// The switchboard between the user's choice of connection and the link: builds the chain of the
// chosen type, starts discovery, connects (discovered host, relay, Bluetooth, cached host),
// rebuilds and reconnects, and keeps the cached host. Main thread only; the link's own callbacks
// registered here are handed to the main thread first.
class NetworkConnectionController : public Core::Controllers::Singleton<NetworkConnectionController> {
public:
    using ServerInfo = NetworkCore::NetworkManager::ServerInfo;
    using TimeoutHandler = std::function<void()>;
    static constexpr const char* ConnectionHostKey = "ConnectionHost";
    static constexpr const char* NetworkTypeKey = "NetworkType";

    NetworkConnectionController(NetworkController& controller, Installers::NetworkInstallerSettings& settings,
        NetworkConnectionStateController& connectionState, engine::PreferenceStore& preferences, engine::Scheduler& scheduler);
    ~NetworkConnectionController();
    NetworkConnectionController(const NetworkConnectionController&) = delete;
    NetworkConnectionController& operator=(const NetworkConnectionController&) = delete;

    NetworkCore::NetworkConnectionType ActiveConnectionType() const;
    static bool IsConnected();
    void InitializeConnectionType(NetworkCore::NetworkConnectionType type);

    void ConnectWifi(const std::optional<ServerInfo>& host);
    void ConnectBluetooth();
    void ConnectWebServer(NetworkCore::ConnectionData data);
    void ConnectCached(const ConnectionHostData& record);
    // Rebuilds the chain of the active type and reconnects to the current host. One at a time: a
    // reconnect asked for while one runs (its own disposal moves the network state) joins it.
    void Reconnect(TimeoutHandler onTimeout, bool automatic);

    void CacheConnectionHost(const ConnectionHostData& record);
    void CacheConnectionHost(const ServerInfo& host, NetworkCore::NetworkConnectionType type, bool autoConnect);
    ConnectionHostData GetCachedConnectionHost() const;
    bool HasCachedAutoConnections() const;
    // Bluetooth: the adapter is on (no Bluetooth transport on this platform: false); Wi-Fi: the radio.
    static bool IsConnectionTypeAvailable(NetworkCore::NetworkConnectionType type);

    void OnConnectionChanged(const NetworkConnectionChangedEventData& data);
    void CatchActionEvent(const Core::Signals::ActionCommandEventSignalData& data);

private:
    void PrepareConnect(bool withFailureHandler);
    void SubscribeControllerToLink();
    void OnConnectTimeout();
    void OnConnectionFailed();
    // A callback that runs on the main thread at the next frame, and only while this object lives.
    std::function<void()> OnMainThread(std::function<void()> action);

    NetworkController& controller_;
    NetworkCore::NetworkManager* manager_;
    Installers::NetworkInstallerSettings& settings_;
    NetworkConnectionStateController& connectionState_;
    engine::PreferenceStore& preferences_;
    engine::Scheduler& scheduler_;
    bool reconnecting_ = false;
    TimeoutHandler reconnectTimeout_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::Network
