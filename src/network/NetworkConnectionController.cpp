/*
 * Turns connection events, commands and user choices into calls on the network manager and the
 * network controller. A changed type is saved and its chain built, with host discovery for Wi-Fi.
 * The Connect methods subscribe through PrepareConnect before they ask the manager to connect, and
 * their time-outs lead to the connection menu. Reconnect rebuilds the chain for the type held by
 * the state controller and passes on its own time-out handler. With a null manager the Connect
 * methods do nothing.
 */
#include "network/NetworkConnectionController.h"

#include "engine/loop/Scheduler.h"
#include "engine/storage/PreferenceStore.h"
#include "link/bluetooth/IBluetoothSerialPortFactory.h"
#include "foundation/android/AndroidUtils.h"
#include "network/events/NetworkEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "foundation/utils/EnumUtils.h"
#include "foundation/utils/EnumText.h"
#include "network/INetworkConnectionMenu.h"
#include "network/NetworkConnectionTypeNames.h"
#include "network/NetworkConnectionUtils.h"
#include "network/NetworkController.h"
#include "network/events/NetworkConnectionChangedEvent.h"
#include "network/events/NetworkHostAvailableEvent.h"
#include "network/states/NetworkConnectionStateController.h"
#include "network/states/NetworkReconnectionState.h"
#include "network/states/NetworkState.h"
#include "network/states/NetworkStateController.h"

#include <exception>

namespace PVA::Network {

using MerrowinLab::Utils::AndroidUtils;
using MerrowinLab::Utils::AppLogger;
using NetworkCore::NetworkConnectionType;
using CommandType = ActionCommandParser::CommandType;

NetworkConnectionController::NetworkConnectionController(NetworkController& controller, Installers::NetworkInstallerSettings& settings,
    NetworkConnectionStateController& connectionState, engine::PreferenceStore& preferences, engine::Scheduler& scheduler)
    : controller_(controller),
      manager_(controller.Manager()),
      settings_(settings),
      connectionState_(connectionState),
      preferences_(preferences),
      scheduler_(scheduler)
{
    // Set before the subscriptions below exist, so a change announced by this call is not handled
    // here and does not overwrite the saved type with Default.
    connectionState_.SetState(NetworkConnectionType::Default);
    subscriptions_.Add(Core::Signals::ActionCommandEvent::SubscribeToken(
        [this](const Core::Signals::ActionCommandEventSignalData& data) { CatchActionEvent(data); }));
    subscriptions_.Add(NetworkConnectionChangedEvent::SubscribeToken(
        [this](const NetworkConnectionChangedEventData& data) { OnConnectionChanged(data); }));
}

// Cleared while the members still exist, so a posted action that runs during their destruction is
// already skipped.
NetworkConnectionController::~NetworkConnectionController() { *alive_ = false; }

NetworkConnectionType NetworkConnectionController::ActiveConnectionType() const { return connectionState_.CurrentType(); }

bool NetworkConnectionController::IsConnected() { return NetworkConnectionUtils::IsConnected(); }

std::function<void()> NetworkConnectionController::OnMainThread(std::function<void()> action)
{
    // The check sits inside the posted function because the object can go away between the link's
    // callback and the frame that runs the action. The scheduler is held by reference and must
    // outlive the returned function.
    return [&scheduler = scheduler_, alive = std::weak_ptr<bool>(alive_), action = std::move(action)] {
        scheduler.Post([alive, action] {
            if (const auto flag = alive.lock(); flag && *flag) {
                action();
            }
        });
    };
}

void NetworkConnectionController::OnConnectionChanged(const NetworkConnectionChangedEventData& data)
{
    // The choice is written to the settings and the preferences first, so it is already stored if
    // building the chain fails.
    settings_.LastNetworkType = data.NewConnectionType;
    preferences_.SetString(NetworkTypeKey, Core::Models::EnumText(data.NewConnectionType));
    InitializeConnectionType(data.NewConnectionType);
}

void NetworkConnectionController::InitializeConnectionType(NetworkConnectionType type)
{
    // In every status but Initializing, None included, the old connection is taken down before the
    // new chain is built.
    if (NetworkConnectionUtils::CurrentStatus() != NetworkConnectionStatus::Initializing) {
        controller_.Dispose();
    }
    if (!manager_) {
        return;
    }
    manager_->InitializeConnectionType(type);
    // Only WiFi goes on to discovery. Default disposes the controller here even when the check
    // above skipped it; Bluetooth and Internet are finished once the chain is built.
    switch (type) {
    case NetworkConnectionType::Default: controller_.Dispose(); return;
    case NetworkConnectionType::WiFi: break;
    default: return;
    }
    const auto* network = NetworkStateController::Instance();
    // Without a state controller or a current state this is false, and a radio that is off gets
    // switched on. Only the SelectConnection state leaves it alone.
    const bool selecting = network && network->CurrentState()
                           && network->CurrentState()->StateType() == NetworkStateType::SelectConnection;
    if (!AndroidUtils::IsWifiEnabled() && !selecting) {
        AndroidUtils::SetWifiEnabled();
    }
    // Discovery answers arrive on the main thread (the manager's tick).
    manager_->SubscribeToHostAvailable([](const ServerInfo& host) { NetworkHostAvailableEvent::Invoke(host); });
    // Scanning starts after the subscription, so that an early answer finds its handler.
    manager_->StartScanningForHosts();
}

void NetworkConnectionController::CatchActionEvent(const Core::Signals::ActionCommandEventSignalData& data)
{
    switch (data.CommandObject.CommandType) {
    case CommandType::SetConnectionType: {
        // Takes a member name or a number; text that is neither gives Default. Only the state is
        // set here: the chain is built when the change event reaches OnConnectionChanged.
        const auto type = MerrowinLab::EnumUtils::TryParseNameOrNumber<NetworkConnectionType>(data.CommandObject.Value);
        connectionState_.SetState(type.value_or(NetworkConnectionType::Default));
        break;
    }
    case CommandType::Reconnect: Reconnect({}, true); break;
    default: break;
    }
}

// Uses manager_ without a check, so callers test it for null first. The callbacks hold the network
// controller, not this object, and the controller must outlive them.
void NetworkConnectionController::SubscribeControllerToLink()
{
    NetworkController* controller = &controller_;
    manager_->SubscribeToServerResponse(
        [controller](std::shared_ptr<const NetworkCore::ServerCallbackInfo> info) { controller->OnServerCallback(std::move(info)); });
    manager_->SubscribeToTransportStatusChange(
        [controller](NetworkCore::ETransportStatus status) { controller->OnTransportStatusChanged(status); });
}

// Common first half of the Connect methods, for a non-null manager. The scan is stopped and the
// handlers are in place before the caller starts the attempt, so even an immediate answer is
// heard.
void NetworkConnectionController::PrepareConnect(bool withFailureHandler)
{
    manager_->StopScanningForHosts();
    SubscribeControllerToLink();
    manager_->SubscribeToReconnectionTimeout(OnMainThread([this] { OnConnectTimeout(); }));
    // ConnectCached passes false: a failed attempt at the cached host then opens no menu from
    // here, while a time-out still does.
    if (withFailureHandler) {
        auto failed = OnMainThread([this] { OnConnectionFailed(); });
        manager_->SubscribeToConnectionFailed([failed](const auto&) { failed(); });
    }
}

void NetworkConnectionController::ConnectWifi(const std::optional<ServerInfo>& host)
{
    if (!manager_) {
        return;
    }
    PrepareConnect(true);
    // Without a chosen host, an empty ServerInfo goes to the manager.
    manager_->TryConnect(host.value_or(ServerInfo{}));
    controller_.StartNetworkPreloader();
}

void NetworkConnectionController::ConnectBluetooth()
{
    if (!manager_) {
        return;
    }
    PrepareConnect(true);
    manager_->TryConnectBluetooth();
    controller_.StartNetworkPreloader();
}

void NetworkConnectionController::ConnectWebServer(NetworkCore::ConnectionData data)
{
    if (!manager_) {
        return;
    }
    PrepareConnect(true);
    // The key reaches the manager twice, inside the data and as the separate code.
    const std::string code = data.ConnectionKey;
    manager_->TryConnect(data, code);
    controller_.StartNetworkPreloader();
}

void NetworkConnectionController::ConnectCached(const ConnectionHostData& record)
{
    if (!manager_) {
        return;
    }
    // Only the address and the name of the record are used below. Its type is not applied, so the
    // attempt runs on the chain that was built last.
    PrepareConnect(false);
    ServerInfo host;
    host.set_address(record.Address);
    host.set_name(record.HostName);
    AppLogger::Print("Connecting to the cached host " + record.HostName + " (" + record.Address + ")");
    manager_->TryConnect(host);
    controller_.StartNetworkPreloader();
}

// The flag guards against re-entry during this call, not for the time until the link is back.
// Example: an automatic request with no handler starts, its Dispose triggers a second request with
// handler H, and H is stored. The handler is built after Dispose, so H is the one that gets the
// time-out. If both requests bring a handler, the first is kept.
void NetworkConnectionController::Reconnect(TimeoutHandler onTimeout, bool automatic)
{
    if (reconnecting_) {
        // Asked for again by our own disposal (the network state passes through Reconnection):
        // one reconnect, which keeps the time-out handler of either request.
        if (onTimeout && !reconnectTimeout_) {
            reconnectTimeout_ = std::move(onTimeout);
        }
        AppLogger::Print("A reconnect is already running; the new request joins it");
        return;
    }
    reconnecting_ = true;
    reconnectTimeout_ = std::move(onTimeout);
    try {
        if (automatic) {
            controller_.StartNetworkPreloader();
        }
        if (NetworkConnectionUtils::CurrentStatus() != NetworkConnectionStatus::Initializing) {
            controller_.Dispose();
        }
        // Read after the disposal, so a type changed by it is the one rebuilt.
        const NetworkConnectionType type = ActiveConnectionType();
        if (manager_) {
            manager_->InitializeConnectionType(type);
            // The menu handlers of PrepareConnect are left out, as the time-out here belongs to
            // the handler below.
            SubscribeControllerToLink();
            // Without a handler of its own (an automatic reconnect while none runs) the link's time-out
            // is the reconnection time-out: an empty one left the app waiting for good.
            auto handler = OnMainThread(reconnectTimeout_ ? reconnectTimeout_ : TimeoutHandler(&NetworkReconnectionState::OnReconnectionTimeout));
            if (type == NetworkConnectionType::WiFi) {
                // Caught separately so that the preloader below still starts after a Wi-Fi
                // failure; an exception for another type goes to the outer catch and skips that
                // call.
                try {
                    if (!AndroidUtils::IsWifiEnabled()) {
                        AndroidUtils::SetWifiEnabled();
                    }
                    manager_->ReconnectToCurrentHost(handler);
                } catch (const std::exception& e) {
                    AppLogger::Print(std::string("Reconnect failed: ") + e.what());
                }
            } else if (type != NetworkConnectionType::Default) {
                // Bluetooth and Internet come here. For Default the chain is set up but no
                // reconnect is asked for.
                manager_->ReconnectToCurrentHost(handler);
            }
        }
        controller_.StartNetworkPreloader();
    } catch (const std::exception& e) {
        AppLogger::PrintException(e);
    }
    // Reached after a caught exception too; a flag left set would make later requests join a
    // reconnect that is over. Clearing the handler is harmless to a pending time-out, which holds
    // its own copy.
    reconnecting_ = false;
    reconnectTimeout_ = {};
}

void NetworkConnectionController::CacheConnectionHost(const ConnectionHostData& record)
{
    // One key holds one record, so a new host replaces the previous one.
    preferences_.SetString(ConnectionHostKey, record.ToJson());
}

void NetworkConnectionController::CacheConnectionHost(const ServerInfo& host, NetworkConnectionType type, bool autoConnect)
{
    CacheConnectionHost(ConnectionHostData{host.address(), host.name(), autoConnect, type});
}

ConnectionHostData NetworkConnectionController::GetCachedConnectionHost() const
{
    return ConnectionHostData::FromJson(preferences_.GetString(ConnectionHostKey));
}

bool NetworkConnectionController::HasCachedAutoConnections() const
{
    const ConnectionHostData record = GetCachedConnectionHost();
    // An empty record counts as no host, whatever its AutoConnect flag says.
    return !record.IsEmpty() && record.AutoConnect;
}

// Checks the local adapter or radio only; other types give true without any test, which says
// nothing about whether a host can be reached.
bool NetworkConnectionController::IsConnectionTypeAvailable(NetworkConnectionType type)
{
    switch (type) {
    case NetworkConnectionType::Bluetooth: {
        const auto* ports = NetworkCore::IBluetoothSerialPortFactory::Current();
        return ports && ports->HasAdapter();
    }
    case NetworkConnectionType::WiFi: return AndroidUtils::IsWifiEnabled();
    default: return true;
    }
}

// Reached through OnMainThread, so the menu is requested from the main thread.
void NetworkConnectionController::OnConnectTimeout() { INetworkConnectionMenu::Request(NetworkConnectionMenuStateType::Connections); }

void NetworkConnectionController::OnConnectionFailed() { INetworkConnectionMenu::Request(NetworkConnectionMenuStateType::Connections); }

} // namespace PVA::Network
