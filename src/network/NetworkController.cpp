/*
 * Joins the desktop link to the app. Transport reports and incoming messages are only recorded
 * when they arrive, in a mutex-guarded list, a bounded queue and atomic flags; Tick takes them up
 * on the main loop, statuses before messages. A Ready status starts the pings and the lost-link
 * watch, and Disconnect stops both before it chooses between a reconnect and telling the app. In
 * the other direction, app signals become events sent through whatever protocol exists at that
 * moment, and are not sent when there is none.
 */
#include "network/NetworkController.h"

#include "network/ControlParamItemFactory.h"
#include "network/DesktopInputLimits.h"
#include "network/NetworkDependencyManager.h"

#include "engine/loop/Scheduler.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppModeType.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "model/events/LayoutEvents.h"
#include "network/events/NetworkEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/preload/IPreloader.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/states/StateManager.h"
#include "foundation/utils/EnumUtils.h"
#include "model/version/AppEntityModel.h"
#include "link/device/DeviceInfo.h"
#include "link/session/ServerCallbackInfo.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"
#include "network/INetworkConnectionMenu.h"
#include "network/LocalStorageService.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkConnectionTypeNames.h"
#include "network/NetworkConnectionUtils.h"
#include "network/NetworkControlParametersSystem.h"
#include "network/NetworkException.h"
#include "network/events/NetworkActiveLayoutBeginToChangeEvent.h"
#include "network/states/NetworkStateController.h"

#include <chrono>
#include <exception>

namespace PVA::Network {

using Core::Signals::CreateToastEvent;
using Core::Signals::CreateToastEventSignalData;
using Core::Signals::NetworkDisconnectReason;
using Installers::ToastContextType;
using MerrowinLab::Utils::AppLogger;
using NetworkCore::ECallbackActionType;
using NetworkCore::EServerCallbackInfoType;
using NetworkCore::ETransportStatus;
using NetworkCore::NetworkConnectionType;
using Status = NetworkConnectionStatus;
using Message = Pavox::Network::Proto::TcpMessage;

namespace {

constexpr std::chrono::milliseconds PingInterval{1000};
// In the background the main loop may not be draining the queue, so OnServerCallback applies this
// limit before it adds a message.
constexpr std::size_t BackgroundBacklog = 20;

void Toast(ToastContextType context, std::string text = {})
{
    CreateToastEvent::Invoke(CreateToastEventSignalData(context, [] {}, std::move(text)));
}

} // namespace

// Builds no manager, so Protocol() falls back to protocol_, and the code that needs a scheduler,
// preferences or settings tests for them first.
NetworkController::NetworkController() { Subscribe(); }

// The handlers capture this, so their tokens go into subscriptions_, which the destructor disposes
// before it lets go of the manager.
void NetworkController::Subscribe()
{
    subscriptions_.Add(Core::Signals::LayoutRefreshEvent::SubscribeToken([this] { OnLayoutRefreshEvent(); }));
    subscriptions_.Add(Core::Signals::GatewayMenuItemActonEvent::SubscribeToken(
        [this](const Core::Signals::GatewayMenuItemActonEventSignalData& data) { OnGatewayMenuActionSignal(data); }));
    subscriptions_.Add(Core::Signals::WidgetDeleteEvent::SubscribeToken(
        [this](const Core::Signals::WidgetDeleteEventSignalData& data) { OnWidgetDeleteEvent(data.Widget); }));
    subscriptions_.Add(Core::Signals::NetworkEvent::SubscribeToken([this](const Core::Signals::NetworkEventSignalData& data) { OnNetworkEvent(data); }));
    // The link threads read the app's lifecycle through this flag, never through the state machine.
    subscriptions_.Add(Core::Signals::AppStateChangedEvent::SubscribeToken([this](const Core::Signals::AppStateChangedEventSignalData& data) {
        // The release store pairs with the acquire load in OnServerCallback, which may run on
        // another thread.
        inBackground_.store(data.CurrentAppState == Core::States::ApplicationStateType::Background, std::memory_order_release);
    }));
}

// The scheduler, preferences and settings are kept by address, so they must outlive the
// controller. The preloader getter and the app hooks are moved in; a hook may be empty, and the
// code tests each one before calling it.
NetworkController::NetworkController(Link link, ServerMessageQueueLimits inbound)
    : scheduler_(&link.Scheduler), preferences_(&link.Preferences), settings_(&link.Settings), preloader_(std::move(link.Preloader)), app_(std::move(link.App))
    , controlParams_(link.ControlParams)
    , offlineData_(link.OfflineData)
    , serverCallbackData_(inbound)
{
    manager_ = std::make_unique<NetworkCore::NetworkManager>(Core::Models::AppEntityModel::GetPvaVersionForNetwork(),
        link.UiVersion, link.DeviceId, std::move(link.Factory.Template), networkLogging_,
        link.Scheduler.Clock(), std::move(link.Factory.Keys));
    mailer_ = std::make_unique<DistributiveLinkMailer>(link.Scheduler, link.Settings.ProductWebApiHost);
    NetworkConnectionUtils::SetStatus(Status::Initializing);
    Subscribe();
}

NetworkController::~NetworkController()
{
    // The storage service may still hold requests tied to this controller, so they are withdrawn
    // while it is whole. Subscriptions and timers, whose callbacks use this, end before the
    // manager goes, so none of them can reach for a protocol that is being destroyed.
    if (auto* storage = LocalStorageService::Instance()) {
        storage->ForgetRequests(*this);
    }
    subscriptions_.Dispose();
    pingTimer_.Dispose();
    reconnectTimer_.Dispose();
    manager_.reset();
}

void NetworkController::Initialize()
{
    if (mode_ == NetworkMode::Offline || !preferences_) {
        return;
    }
    const auto stored = MerrowinLab::EnumUtils::TryParse<NetworkConnectionType>(preferences_->GetString(NetworkTypeKey));
    // A missing or unreadable preference counts as WiFi. The value also serves
    // ActiveConnectionType() for as long as no connection controller exists.
    prevNetworkType_ = stored.value_or(NetworkConnectionType::WiFi);
    settings_->LastNetworkType = prevNetworkType_;
}

// Ask for the protocol at each use and don't keep the pointer: the manager may have another one
// after a reconnect. The result may be null, and callers treat that as having no link.
NetworkCore::IProtocol* NetworkController::Protocol() const { return manager_ ? manager_->Protocol() : protocol_; }

bool NetworkController::IsAuthorized()
{
    const auto* account = User::UserAccountData::Instance();
    return account && account->IsAuthorized;
}

std::optional<std::string> NetworkController::GetPvwIpAddress() const
{
    auto* protocol = Protocol();
    return protocol ? std::optional<std::string>(protocol->GetServerHost()) : std::nullopt;
}

// Without a protocol the address is dropped, not remembered for later. With one, the host changes
// at once, but an existing connection is only rebuilt when forceReload is set and a connection
// controller exists.
void NetworkController::SetPvwIpAddress(const std::string& ip, bool forceReload)
{
    auto* protocol = Protocol();
    if (!protocol) {
        return;
    }
    protocol->SetServerHost(ip);
    if (auto* connection = NetworkConnectionController::Instance(); connection && forceReload) {
        connection->Reconnect({}, true);
    }
}

std::size_t NetworkController::QueuedMessages() const { return serverCallbackData_.Size(); }

NetworkConnectionType NetworkController::ActiveConnectionType() const
{
    const auto* connection = NetworkConnectionController::Instance();
    return connection ? connection->ActiveConnectionType() : prevNetworkType_;
}

// A message that came over a link that is up (a new chain before its Ready is processed) is
// handled even while the app status still says the link is down.
bool NetworkController::LinkIsLive() const
{
    const auto* protocol = Protocol();
    // The status is only asked for once there is a transport. Authorizing counts as live below,
    // because messages of a new chain can come in before the app has processed its Ready.
    if (!protocol || !protocol->Transport()) {
        return false;
    }
    const ETransportStatus status = protocol->GetTransportStatus();
    return status == ETransportStatus::ETransportStatus_Connected || status == ETransportStatus::ETransportStatus_Authorizing
           || status == ETransportStatus::ETransportStatus_Ready;
}

bool NetworkController::DebugMode() const
{
    const auto* protocol = Protocol();
    return protocol && protocol->GetDebugMode();
}

// The current type, not the one cached at start: a switch of type moves the time-out with it.
float NetworkController::LostLinkTimeoutSeconds() const
{
    // Zero would mean an instant time-out, but a controller without settings was built without a
    // scheduler too, and Tick compares the silence only when it has one.
    if (!settings_) {
        return 0;
    }
    return ActiveConnectionType() == NetworkConnectionType::WiFi ? settings_->PingTimeout : settings_->BluetoothPingTimeout;
}

// The order matters. An overrun ends the frame first, since messages have already been lost. The
// stall correction comes before the silence is measured, or a long frame would look like a lost
// desktop. Statuses come before messages, so that a Ready waiting in the list has made the app
// Connected by the time the queued messages are judged against that status.
void NetworkController::Tick()
{
    if (manager_) {
        manager_->Tick();
    }
    // The exchange takes the flag down as it reads it, so one overrun drops the link once. The
    // rest of the queue is cleared because the sequence already has a gap; statuses reported
    // meanwhile wait for the next Tick.
    if (inboundOverrun_.exchange(false, std::memory_order_acq_rel)) {
        serverCallbackData_.Clear();
        AppLogger::PrintError("The desktop is more than " + std::to_string(serverCallbackData_.Bounds().MaxEntries) + " messages or "
                              + std::to_string(serverCallbackData_.Bounds().MaxBytes) + " bytes ahead of the app; dropping the link");
        Disconnect(NetworkDisconnectReason::PingTimeout);
        return;
    }
    if (scheduler_) {
        // A main thread that was busy sent no pings: the silence is the app's, not the desktop's.
        const auto now = scheduler_->UnscaledTime();
        // Moves the last message time along with the gap, so the silence stays what it was at the
        // previous tick. With the last message at 10 s, the last tick at 12 s and now 17 s, a 5 s
        // gap above StalledFrame moves the message time to 15 s: the silence is 2 s, not 7 s.
        if (lastTickTime_ && now - *lastTickTime_ > StalledFrame) {
            lastMessageTime_ += now - *lastTickTime_;
        }
        lastTickTime_ = now;
    }
    WatchLostLink();
    if (lostWatchArmed_ && scheduler_) {
        // Disconnect disarms the watch through StopPingTimers, so one silence is reported once and
        // not again on each following frame.
        const auto silence = scheduler_->UnscaledTime() - lastMessageTime_;
        if (silence >= std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(LostLinkTimeoutSeconds()))) {
            Disconnect(NetworkDisconnectReason::PingTimeout);
            return;
        }
    }
    if (NetworkConnectionUtils::IsConnected() && ActiveConnectionType() == NetworkConnectionType::Bluetooth && scheduler_) {
        // StartPing sets no timer for Bluetooth, so the pings are counted out here. The test comes
        // before this frame's time is added: from zero with frames of 0.25 s, the sum is 1.25
        // after the fifth frame, and the sixth one sends the ping and starts over.
        if (pingDelayAccumulator_ > 1.0f) {
            pingDelayAccumulator_ = 0;
            SendPing();
        }
        pingDelayAccumulator_ += std::chrono::duration<float>(scheduler_->DeltaTime()).count();
    }
    ProcessTransportStatus();
    ServerCallbackReceived();
}

void NetworkController::WatchLostLink()
{
    if (!scheduler_) {
        return;
    }
    // Bytes of a frame still arriving are the desktop talking: a large frame over a slow link,
    // or read by a slow phone, takes longer than the time-out to arrive whole.
    const auto* protocol = Protocol();
    const std::uint64_t received = protocol && protocol->Transport() ? protocol->Transport()->ReceivedBytes() : 0;
    // Any change counts, a drop included: the number reads as 0 once the transport is gone. This
    // only moves the time of the last sign of life; it takes a message to arm the watch.
    if (received != lastReceivedBytes_) {
        lastReceivedBytes_ = received;
        lastMessageTime_ = scheduler_->UnscaledTime();
    }
    if (!messageArrived_.exchange(false, std::memory_order_acq_rel)) {
        return;
    }
    // Arming and restarting the clock go together, so the watch never measures from the time of an
    // earlier link. In debug mode it stays off, and silence then drops nothing.
    lostWatchArmed_ = !DebugMode();
    lastMessageTime_ = scheduler_->UnscaledTime();
}

// Only records the report, since it may come from a link thread; the next Tick acts on it.
void NetworkController::OnTransportStatusChanged(ETransportStatus status)
{
    std::lock_guard lock(transportMutex_);
    transportStatuses_.push_back(status);
}

// Every report is acted on, in order: a failure reported just before another status is not lost.
void NetworkController::ProcessTransportStatus()
{
    // The list is swapped out so that the handlers run without the lock. A handler that leads to
    // Dispose or to a new report would otherwise take the same mutex again on this thread. Reports
    // added meanwhile wait for the next Tick.
    std::deque<ETransportStatus> statuses;
    {
        std::lock_guard lock(transportMutex_);
        statuses.swap(transportStatuses_);
    }
    for (const ETransportStatus status : statuses) {
        ProcessTransportStatus(status);
    }
}

void NetworkController::ProcessTransportStatus(ETransportStatus status)
{
    // Statuses not named here, such as Authorizing, change nothing in the app; LinkIsLive reads
    // them straight from the protocol.
    switch (status) {
    case ETransportStatus::ETransportStatus_NotConnected: Disconnect(NetworkDisconnectReason::TransportNotConnected); break;
    case ETransportStatus::ETransportStatus_Connecting: NetworkConnectionUtils::SetStatus(Status::Connecting); break;
    case ETransportStatus::ETransportStatus_Ready: OnReady(); break;
    default: break;
    }
}

void NetworkController::OnReady()
{
    if (preferences_ && preferences_->GetInt(ConnectedOnceKey, 0) == 0) {
        preferences_->SetInt(ConnectedOnceKey, 1);
    }
    // Gives the next TransportNotConnected its one quiet reconnect again, see Disconnect.
    reconnectAttemps_ = 0;
    if (scheduler_) {
        // TryReconnect measures from here how long the link held, and so whether the next attempt
        // must wait.
        readyAt_ = scheduler_->UnscaledTime();
    }
    if (ShowsLayout()) {
        StopNetworkPreloader();
    }
    CreateToastEvent::Invoke(CreateToastEventSignalData(ToastContextType::Connected));
    // Data loaded from another desktop is stale before the catalogue is read again.
    NetworkDependencyManager::OnConnectingToDesktop(GetPvwIpAddress().value_or(""));
    if (const auto* protocol = Protocol(); protocol && app_.OnConnected) {
        app_.OnConnected(*protocol);
    }
    // Set only after stale data was dealt with and OnConnected has run, so code that sees
    // Connected finds both done.
    NetworkConnectionUtils::SetStatus(Status::Connected);
    StartPing();
    // The handshake reply counts as the desktop's first message: a desktop that falls silent
    // before it sends anything else is found lost too.
    messageArrived_.store(true, std::memory_order_release);
    WatchLostLink();
}

// May run on a link thread, so it touches only atomics and the locked queue. A null message is
// ignored and is no sign of life; any other one is, even when the queue then refuses it.
void NetworkController::OnServerCallback(std::shared_ptr<const NetworkCore::ServerCallbackInfo> info)
{
    if (!info) {
        return;
    }
    messageArrived_.store(true, std::memory_order_release);
    // Without this, a main loop standing still in the background would let the queue fill to its
    // bounds, and the overrun would cost the link.
    if (inBackground_.load(std::memory_order_acquire)) {
        serverCallbackData_.ClearIfLongerThan(BackgroundBacklog);
    }
    // The queue is full, and skipping single messages would leave the app with a gap it can't see.
    // Tick drops the link instead, on the main loop.
    if (!serverCallbackData_.Push(std::move(info))) {
        inboundOverrun_.store(true, std::memory_order_release);
    }
}

// Each message is taken under the queue's lock and handled outside it: a handler that throws
// loses only its own work, is logged, and the frame goes on. The frame's share ends with the
// budget, its count, or the messages that were queued when it began (a handler may queue more).
void NetworkController::ServerCallbackReceived()
{
    // Comes before the early return, so that a held-back summary of refused pushes still gets out
    // on a frame with no messages.
    if (auto line = refusedPushes_.Flush(AppTime())) {
        AppLogger::PrintError(*line);
    }
    std::size_t remaining = std::min(serverCallbackData_.Size(), MaxMessagesPerFrame);
    if (remaining == 0) {
        return;
    }
    const Status status = NetworkConnectionUtils::CurrentStatus();
    if ((status == Status::NotConnected || status == Status::Disconnected) && !LinkIsLive()) {
        AppLogger::Print("Dropped " + std::to_string(serverCallbackData_.Clear()) + " desktop message(s): the link is down");
        return;
    }
    const engine::IClock* clock = scheduler_ ? &scheduler_->Clock() : nullptr;
    const engine::Duration start = clock ? clock->Now() : engine::Duration::zero();
    std::size_t droppedForOtherWidgets = 0;
    std::size_t replacedLayouts = 0;
    for (; remaining > 0; --remaining) {
        // Tested before the pop, so a message that no longer fits stays queued for the next frame.
        // A handler is never cut short, so one slow message can still exceed the budget. Without a
        // clock only the count limits the loop.
        if (clock && clock->Now() - start >= FrameBudget) {
            break;
        }
        auto entry = serverCallbackData_.Pop();
        // The queue can be shorter than it was when counted: a handler may have called Dispose, or
        // a link thread may have cleared the backlog in the background.
        if (!entry) {
            break;
        }
        try {
            if (entry->Param) {
                droppedForOtherWidgets += DispatchParam(*entry->Param) ? 0 : 1;
            } else if (entry->Replaced) {
                ++replacedLayouts;
                // The newer layout took this one's place in the queue, but the desktop still waits
                // for its answer, so it is told "not drawn".
                if (GetNetworkMode() != NetworkMode::Offline) {
                    AnswerLayoutDrawn(entry->Replaced->Type, entry->Replaced->Uid, false);
                }
            } else {
                Dispatch(entry->Message);
            }
        } catch (const std::exception& e) {
            // An entry without a message object, such as a parameter push, is logged under the
            // parameter kind.
            const int kind = entry->Message ? static_cast<int>(entry->Message->ServerCallbackInfoType())
                                            : static_cast<int>(EServerCallbackInfoType::EServerCallbackInfoType_ControlParamInfo);
            AppLogger::PrintError("Handling a desktop message of kind " + std::to_string(kind) + " failed: " + e.what());
        }
    }
    if (replacedLayouts > 0) {
        // One plain line a frame, however many a flood replaced.
        AppLogger::Print(std::to_string(replacedLayouts) + " desktop layout(s) were not drawn: a newer layout came before they were built");
    }
    if (droppedForOtherWidgets > 0) {
        AppLogger::Print("Dropped " + std::to_string(droppedForOtherWidgets) + " control parameter push(es) for widgets not in the layout");
    }
}

engine::Duration NetworkController::AppTime() const { return scheduler_ ? scheduler_->UnscaledTime() : engine::Duration{}; }

// False means only that the item's widget is not in the layout, which the caller counts for its
// summary line. A refused item returns true, because refusedPushes_ already accounts for it and it
// would otherwise be reported twice. Without a WidgetOfLayout hook, items of any widget pass.
bool NetworkController::DispatchParam(const NetworkCore::ControlParamItem& item)
{
    if (const auto refusal = DesktopInputLimits::CheckPushedParam(item)) {
        if (auto line = refusedPushes_.Take(*refusal, AppTime())) {
            AppLogger::PrintError(*line);
        }
        return true;
    }
    if (app_.WidgetOfLayout && !app_.WidgetOfLayout(item.WidgetUId().value_or(""))) {
        return false;
    }
    if (app_.ReceiveControlParam) {
        app_.ReceiveControlParam(item);
    }
    return true;
}

// Runs the controller's own handling by kind, then raises NetworkEvent with the message, so
// listeners find the app already updated. A case that ends in break reaches that event; one that
// returns early, for a refused event or an answer without a configuration, keeps the message from
// the listeners. The static casts rely on the kind matching the message's class.
void NetworkController::Dispatch(const std::shared_ptr<const NetworkCore::ServerCallbackInfo>& message)
{
    const NetworkCore::ServerCallbackInfo& info = *message;
    using Kind = EServerCallbackInfoType;
    const bool set = info.ActionType() == ECallbackActionType::ECallbackActionType_Set;
    switch (info.ServerCallbackInfoType()) {
    case Kind::EServerCallbackInfoType_EventInfo: {
        const auto& event = static_cast<const NetworkCore::ServerCallbackInfo_EventInfo&>(info).EventInfo();
        // An absent event is no refusal: it goes on to ReceivePvwRequestConfirmation, which
        // ignores it.
        if (const auto refusal = event ? DesktopInputLimits::CheckEvent(*event) : std::nullopt) {
            AppLogger::PrintError("A desktop event was refused: " + *refusal);
            return;
        }
        ReceivePvwRequestConfirmation(event);
        break;
    }
    case Kind::EServerCallbackInfoType_StorageItem:
        for (const auto& item : static_cast<const NetworkCore::ServerCallbackInfo_StorageItem&>(info).StorageItems()) {
            // Items are judged one by one, so a refused one doesn't cost the others of the same
            // message.
            if (const auto refusal = DesktopInputLimits::CheckStorageItem(item.id(), item.base64value())) {
                AppLogger::PrintError("A storage item was refused: " + *refusal);
            } else if (item.encodingtype() == Message::Base64) {
                if (auto* storage = LocalStorageService::Instance()) {
                    storage->ReceiveStorageItem(item.id(), item.base64value());
                }
            }
        }
        break;
    case Kind::EServerCallbackInfoType_UserPermissionsResponse: {
        const auto& config = static_cast<const NetworkCore::ServerCallbackInfo_UserPermissionsResponse&>(info).Config();
        if (!config) {
            AppLogger::Print("A user configuration answer without a configuration was dropped");
            return;
        }
        ReceiveUserConfiguration(*config);
        break;
    }
    case Kind::EServerCallbackInfoType_WidgetLayoutInfo: {
        const auto& layout = static_cast<const NetworkCore::ServerCallbackInfo_WidgetLayoutInfo&>(info).WidgetLayoutInfo();
        if (set && layout) {
            ReceiveLayoutData(layout->LayoutConfig);
        } else if (set) {
            AppLogger::Print("A desktop layout message without a layout was dropped");
        }
        break;
    }
    case Kind::EServerCallbackInfoType_PluginCatalogResponse: {
        const auto& text = static_cast<const NetworkCore::ServerCallbackInfo_PluginCatalogResponse&>(info).PluginCatalog();
        // The dependency completes only when the receiver took the catalogue, so code waiting for
        // plugin data isn't released with nothing to read. The presets below are handled the other
        // way round.
        if (app_.ReceivePluginCatalog && app_.ReceivePluginCatalog(text)) {
            NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::PluginData);
        }
        break;
    }
    case Kind::EServerCallbackInfoType_PluginParamsResponse:
        if (app_.ReceivePluginParams) {
            app_.ReceivePluginParams(static_cast<const NetworkCore::ServerCallbackInfo_PluginParamsResponse&>(info).PluginParams());
        }
        break;
    case Kind::EServerCallbackInfoType_ControlPresetResponse: {
        const auto& presets = static_cast<const NetworkCore::ServerCallbackInfo_ControlPresetResponse&>(info).Preset();
        if (presets && app_.ReceivePresets) {
            app_.ReceivePresets(*presets);
        } else if (!presets) {
            AppLogger::Print("A preset answer without presets was dropped");
        }
        // Whoever waits for the presets is released even when the app had no use for them.
        NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::PresetData);
        break;
    }
    default: break;
    }
    Core::Signals::NetworkEvent::Invoke(Core::Signals::NetworkEventSignalData(
        Core::Signals::AnyObject(message),
        Core::Signals::NetworkEventSignalType::None));
}

// The account is emptied first, so that no permission of an earlier configuration survives.
// Permissions are set and the configuration parsed before the plugin catalogue privilege is
// tested, and the authorization event comes last, so its listeners read the finished account.
// Without an account nothing happens, and no event is raised.
void NetworkController::ReceiveUserConfiguration(const Message::UserConfiguration& config)
{
    auto* account = User::UserAccountData::Instance();
    if (!account) {
        return;
    }
    account->Clear();
    if (!config.latestappversionpva().empty()) {
        Core::LatestAppVersionReceivedEvent::Invoke(config.latestappversionpva());
    }
    for (const auto& permission : config.permissions()) {
        account->Privileges.SetGlobalPrivilege(permission);
    }
    account->ParseUserConfiguration(&config);
    if (app_.DeprecatePluginCatalog && account->Privileges.IsGlobalPrivilegeValid(User::UserPrivilegeType::GetPluginCatalog)) {
        app_.DeprecatePluginCatalog();
    }
    Core::Signals::NetworkUserAuthorizationResponseEvent::Invoke(
        Core::Signals::NetworkUserAuthorizationResponseEventData{account->IsAuthorized, std::string()});
}

// Handles the desktop's answer to an action, or a notice from it. Cases that break go on to the
// common end, which shows a failure, ends the wait for the layout and passes a save on to the
// editor. Cases that return have done all they need, so a failure there shows only their own toast
// and is not logged as an exception.
void NetworkController::ReceivePvwRequestConfirmation(const std::optional<NetworkCore::EventInfo>& info)
{
    if (!info) {
        return;
    }
    const NetworkCore::EventInfo& e = *info;
    if (e.Action == Message::PVWMessage || e.Action == Message::PVWWarning || e.Action == Message::PVWInfo) {
        const auto verdict = notices_.Take(AppTime());
        if (verdict.line) {
            AppLogger::Print(*verdict.line);
        }
        // A notice held back by the limit still ends the wait it may be the answer to, or the
        // preloader would stay on screen.
        if (!verdict.shown) {
            pendingPvwResponse_.erase(e.LayoutUId.value_or(""));
            StopNetworkPreloader();
            return;
        }
    }
    const std::string infoText = e.Info.value_or("");
    switch (e.Action) {
    case Message::LayoutSave:
        if (app_.SetWidgetToSelect) {
            app_.SetWidgetToSelect(e.WidgetUId.value_or(""));
        }
        break;
    case Message::WidgetDeleted:
        // Deleting a preset uses the same action and is told apart by the layout type. Only a
        // deleted widget makes the app ask for another one to show.
        if (e.Result && e.LayoutType != Message::LayoutPreset) {
            Toast(ToastContextType::WidgetDeleted);
            if (app_.RequestWidgetAfterDeleting) {
                app_.RequestWidgetAfterDeleting(e.WidgetUId.value_or(""));
            }
        } else if (e.Result) {
            Toast(ToastContextType::PresetDeleted);
        }
        break;
    case Message::ControlParamAssigned:
        if (e.ControlParam && app_.ReceiveControlParam) {
            // Goes through the same limits and widget check as a pushed parameter. It doesn't
            // depend on Result, which only decides the toast.
            DispatchParam(*e.ControlParam);
        }
        if (e.Result) {
            Toast(ToastContextType::ControlParamAssigned);
        }
        break;
    case Message::PresetSave:
        if (e.Result) {
            Toast(ToastContextType::PresetSaved);
        }
        break;
    case Message::AppVersionNotSupported:
        Toast(ToastContextType::AppVersionMismatch);
        // Also empties the message queue, so the loop in ServerCallbackReceived finds nothing more
        // to pop from this desktop. The menu is requested after the link is down.
        Dispose();
        INetworkConnectionMenu::Request(NetworkConnectionMenuStateType::Connections);
        return;
    case Message::ActiveLayoutChanged: NetworkActiveLayoutBeginToChangeEvent::Invoke(); return;
    case Message::WidgetShare:
        e.Result ? Toast(ToastContextType::GeneralSuccess, "You shared the widget") : Toast(ToastContextType::GeneralWarning, infoText);
        widgetAnswers_.Notify(e);
        return;
    case Message::WidgetUnsubscribe:
        // Waiting code hears the answer first. On success the preloader is started before the
        // refresh is raised, because OnLayoutRefreshEvent sends the request at once.
        widgetAnswers_.Notify(e);
        if (e.Result) {
            Toast(ToastContextType::GeneralSuccess, infoText);
            StartNetworkPreloader();
            Core::Signals::LayoutRefreshEvent::Invoke();
        } else {
            Toast(ToastContextType::GeneralWarning, infoText);
        }
        return;
    case Message::WidgetEditAccess:
        if (app_.EditorAccessResponse) {
            app_.EditorAccessResponse(e.Result, e.WidgetUId.value_or(""), infoText, e.LayoutType == Message::LayoutPreset);
        } else {
            AppLogger::Print("The desktop answered an editor access request before the editor was composed");
        }
        return;
    case Message::PVWMessage: Toast(e.Result ? ToastContextType::GeneralSuccess : ToastContextType::GeneralError, infoText); break;
    case Message::PVWWarning: Toast(ToastContextType::GeneralWarning, infoText); break;
    case Message::PVWInfo:
        if (!infoText.empty()) {
            AppLogger::Print("Desktop info: " + infoText);
        }
        break;
    default: break;
    }
    // The editor says why its save was refused itself, with what became of the edit.
    const bool editorAnswers = e.Action == Message::LayoutSave && InAppMode(Core::States::AppModeType::Editor) && app_.WidgetSaved;
    if (!e.Result && !editorAnswers) {
        Toast(ToastContextType::GeneralError, infoText);
    }
    // For the actions that get here, the answer itself ends the wait. A save differs: when it
    // succeeds, its pending entry and the preloader stay until the new layout comes; when it
    // fails, the block further down ends them.
    if (e.Action != Message::LayoutSave) {
        pendingPvwResponse_.erase(e.LayoutUId.value_or(""));
        StopNetworkPreloader();
    }
    // A save the desktop refused is its own answer, told to the user by the editor: no fault of the
    // app to report back to the desktop.
    if (!e.Result && !editorAnswers) {
        AppLogger::PrintException(NetworkException("PVW returned \"false\" on action \"" + Message::EventInfoAction_Name(e.Action)
                                                   + "\" with info: " + infoText));
    }
    if (e.Action == Message::LayoutSave) {
        if (!e.Result) {
            // No layout follows a refused save: the wait ends here, not at the next layout.
            pendingPvwResponse_.erase(e.LayoutUId.value_or(""));
            StopNetworkPreloader();
        }
        // Outside the editor too: a save the editor stopped waiting for may be answered after it was left.
        if (app_.WidgetSaved) {
            app_.WidgetSaved(e);
        }
    }
}

// False as well while there is no mode controller or no current state, so AcceptLayout turns
// layouts away until the app is in View.
bool NetworkController::InAppMode(Core::States::AppModeType mode) const
{
    const auto* modes = Core::Controllers::AppModeStateController::Instance();
    const auto* state = modes ? modes->CurrentState() : nullptr;
    return state && state->GetAppModeType() == mode;
}

bool NetworkController::LayoutReceiveEnabled() const { return !(app_.EnteringEditor && app_.EnteringEditor()); }

bool NetworkController::AcceptLayout(const NetworkCore::LayoutInfo& layout)
{
    // Two moments are covered: a mode other than View, and the time when EnteringEditor already
    // reports true while the mode is still View.
    if (LayoutReceiveEnabled() && InAppMode(Core::States::AppModeType::View)) {
        return true;
    }
    AppLogger::Print("A desktop layout arrived while a widget is edited or about to be; it is not drawn");
    // The desktop waits for an answer to every layout it sends.
    if (GetNetworkMode() != NetworkMode::Offline) {
        AnswerLayoutDrawn(layout, layout.UId(), false);
    }
    StopNetworkPreloader();
    return false;
}

void NetworkController::AnswerLayoutDrawn(const NetworkCore::LayoutInfo& layout, const NetworkCore::InfoText& layoutUid, bool drawn)
{
    AnswerLayoutDrawn(layout.LayoutType(), layoutUid, drawn);
}

// Needs only the type and uid, which is all ServerCallbackReceived has left of a layout that was
// replaced in the queue.
void NetworkController::AnswerLayoutDrawn(Message::LayoutType type, const NetworkCore::InfoText& layoutUid, bool drawn)
{
    if (!layoutUid) {
        AppLogger::PrintError("A layout without a uid gets no LayoutDrawEnd.");
    } else if (DesktopInputLimits::CheckId("the layout uid", layoutUid)) {
        // Never echoed: the desktop would get back whatever it sent.
        AppLogger::PrintError("A layout with an over-long uid gets no LayoutDrawEnd.");
    } else if (auto* protocol = Protocol()) {
        protocol->SendEvent(NetworkCore::EventInfo(Message::LayoutEvent, Message::LayoutDrawEnd, type, layoutUid, std::string(),
                                                   drawn, std::nullopt));
    }
}

void NetworkController::ReceiveLayoutData(const NetworkCore::LayoutInfo& layout)
{
    if (!AcceptLayout(layout)) {
        return;
    }
    if (app_.ReceiveLayout) {
        app_.ReceiveLayout(layout);
    } else {
        AppLogger::Print("A desktop layout arrived before its receiver was composed");
    }
}

void NetworkController::StartPing()
{
    // Bluetooth is pinged from Tick instead; a timer here as well would double the pings.
    if (ActiveConnectionType() == NetworkConnectionType::Bluetooth || !scheduler_) {
        return;
    }
    // The old timer goes before the debug test, so a link that comes up in debug mode doesn't keep
    // an earlier link's pings running.
    pingTimer_.Dispose();
    if (DebugMode()) {
        return;
    }
    SendPing();
    // On the main loop: the ping always goes through the protocol that exists now.
    pingTimer_ = scheduler_->Every(PingInterval, [this] { SendPing(); }, engine::TimeKind::Unscaled);
}

void NetworkController::SendPing()
{
    if (auto* protocol = Protocol()) {
        protocol->SendPingRequest();
    }
}

void NetworkController::StopPingTimers()
{
    pingTimer_.Dispose();
    lostWatchArmed_ = false;
    // A mark left from the old link would arm the watch again at the next WatchLostLink, with no
    // link behind it.
    messageArrived_.store(false, std::memory_order_release);
}

// Stops the pings and the watch, then acts by reason. Several paths return early because a
// reconnect is under way or the user was already told; only those that leave the switch raise
// NetworkDisconnectedEvent.
void NetworkController::Disconnect(NetworkDisconnectReason reason)
{
    StopPingTimers();
    const Status status = NetworkConnectionUtils::CurrentStatus();
    switch (reason) {
    case NetworkDisconnectReason::TransportNotConnected:
        // The first loss since the last Ready is met with a reconnect and no toast, status change
        // or event. If the transport fails again without a Ready in between, the counter is still
        // 1 and the status decides below.
        if (reconnectAttemps_ == 0) {
            reconnectAttemps_ = 1;
            TryReconnect();
            return;
        }
        AppLogger::Debug("not connected ETransportStatus_NotConnected");
        switch (status) {
        case Status::Connected:
            Toast(ToastContextType::Reconnecting, "Disconnected");
            NetworkConnectionUtils::SetStatus(Status::NotConnected);
            return;
        // Set below after a failed Internet connection, so later failures don't show the toast and
        // open the menu again.
        case Status::None: return;
        case Status::Initializing:
        case Status::Connecting:
        case Status::NotConnected:
            if (ActiveConnectionType() == NetworkConnectionType::Internet) {
                Toast(ToastContextType::GeneralWarning, "Disconnected web server");
                INetworkConnectionMenu::Request(NetworkConnectionMenuStateType::Connections);
                NetworkConnectionUtils::SetStatus(Status::None);
            }
            break;
        default: break;
        }
        break;
    case NetworkDisconnectReason::PingTimeout:
    case NetworkDisconnectReason::ReconnectionTimeout:
        // The loss has already been shown; without this each further time-out would bring another
        // toast.
        if (status == Status::NotConnected) {
            return;
        }
        NetworkConnectionUtils::SetStatus(Status::NotConnected);
        Toast(ToastContextType::GeneralWarning, reason == NetworkDisconnectReason::PingTimeout ? "Connection lost" : "Reconnection lost");
        // A silent desktop is given a new attempt, so the app isn't told of a disconnect yet. When
        // the reconnection itself times out, the event below goes out.
        if (reason == NetworkDisconnectReason::PingTimeout) {
            TryReconnect();
            return;
        }
        break;
    default: break;
    }
    Core::Signals::NetworkDisconnectedEvent::Invoke(Core::Signals::NetworkDisconnectedEventSignalData{reason});
}

void NetworkController::TryReconnect()
{
    // Captures nothing and looks up the state machine when it runs, so a delayed call doesn't
    // depend on what existed when it was set up.
    const auto reconnect = [] {
        if (auto* machine = NetworkStateController::Instance()) {
            machine->SetState(NetworkStateType::Reconnection);
        }
    };
    if (!scheduler_) {
        reconnect();
        return;
    }
    // A desktop that drops every link soon after the handshake is not hammered with reconnects.
    const auto now = scheduler_->UnscaledTime();
    // Only a link that reached Ready and broke before HealthyLink keeps the growing delay. An
    // attempt that never got to Ready has no readyAt_ and starts again without a wait.
    if (!readyAt_ || now - *readyAt_ >= HealthyLink) {
        reconnectDelay_ = {};
    }
    const engine::Duration delay = reconnectDelay_;
    // Uses the current delay now and prepares the next one. With a first delay of F, links that
    // keep breaking early wait 0, F, 2F, 4F and so on, up to MaxReconnectDelay.
    reconnectDelay_ = std::min<engine::Duration>(MaxReconnectDelay, delay == engine::Duration::zero() ? engine::Duration(FirstReconnectDelay) : delay * 2);
    // Each Ready is judged once; the next one sets the time anew.
    readyAt_.reset();
    if (delay == engine::Duration::zero()) {
        reconnect();
        return;
    }
    AppLogger::Print("Reconnecting in " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(delay).count()) + " ms");
    reconnectTimer_ = scheduler_->After(delay, reconnect, engine::TimeKind::Unscaled);
}

void NetworkController::StartNetworkPreloader()
{
    auto* preloader = preloader_ ? preloader_() : nullptr;
    // A load already running is left alone, and preloaderId_ changes only for a load started here,
    // so StopNetworkPreloader ends with the id of the latest of those.
    if (preloader && !preloader->IsLoading()) {
        preloaderId_ = preloader->Start();
    }
}

void NetworkController::StopNetworkPreloader()
{
    if (auto* preloader = preloader_ ? preloader_() : nullptr) {
        preloader->End(preloaderId_);
    }
}

// Takes the link down but keeps the manager and the subscriptions, so the controller can be
// connected again. The pending reconnect is cancelled before the connection is disposed, or it
// could bring the link back up later.
void NetworkController::Dispose()
{
    serverCallbackData_.Clear();
    // A flag left standing would make the next Tick drop a new link for the old one's overrun.
    inboundOverrun_.store(false, std::memory_order_release);
    reconnectTimer_.Dispose();
    StopPingTimers();
    if (manager_) {
        manager_->StopScanningForHosts();
        manager_->DisposeCurrentConnection();
    }
    // Statuses of the chain just disposed are stale.
    {
        // Has to come after the connection is disposed, since that may itself report a status. A
        // leftover NotConnected would be taken for a loss of the next link.
        std::lock_guard lock(transportMutex_);
        transportStatuses_.clear();
    }
    NetworkConnectionUtils::SetStatus(Status::NotConnected);
}

std::string NetworkController::OrientationText() const
{
    const auto orientation = Core::StateManager::Container() ? Core::StateManager::GetAppOrientation() : std::nullopt;
    return orientation ? Core::Models::EnumText(*orientation) : std::string("None");
}

void NetworkController::OnEventInfoConstructed(const NetworkCore::EventInfo& info)
{
    auto* protocol = Protocol();
    // Only a record with a parameter value is sent; others end here without a log line.
    if (!protocol || !info.ControlParam || !info.ControlParam->ControlParamValue()) {
        return;
    }
    // A record the wire refuses (a control outside any layout) is logged, never thrown into the
    // handling of the control's action.
    try {
        protocol->SendEvent(info);
    } catch (const std::exception& error) {
        AppLogger::PrintException(error);
    }
}

void NetworkController::ListenToControlActions(INetworkControlActionInfoConstructor& constructor)
{
    // The callback uses this, so its token joins the other subscriptions and ends with them.
    subscriptions_.Add(constructor.AddOnEventInfoConstructed([this](const NetworkCore::EventInfo& info) { OnEventInfoConstructed(info); }));
}

void NetworkController::SendToPvwEventGetWidget(const std::string& widgetUid, const std::string& layoutUid)
{
    // Sliding is local and happens even with no link to ask for the widget.
    if (app_.SlideToWidget) {
        app_.SlideToWidget(widgetUid);
    }
    if (auto* protocol = Protocol()) {
        protocol->SendWidgetEvent(Message::WidgetGet, layoutUid, widgetUid, std::string(), OrientationText());
    }
}

void NetworkController::OnLayoutRefreshEvent()
{
    auto* protocol = Protocol();
    if (!protocol) {
        return;
    }
    // With no layout on screen (the desktop's last one did not read) the refresh still goes out,
    // naming no layout: the wire refuses an event without a layout uid.
    const auto active = app_.ActiveLayoutUid ? app_.ActiveLayoutUid() : std::nullopt;
    const NetworkCore::InfoText layoutUid = active.value_or(std::string());
    protocol->SendEvent(NetworkCore::EventInfo(
        Message::LayoutEvent, Message::LayoutRefresh, Message::LayoutApplication, layoutUid, std::string(), true, std::nullopt));
}

void NetworkController::OnGatewayMenuActionSignal(const Core::Signals::GatewayMenuItemActonEventSignalData& data)
{
    auto* protocol = Protocol();
    // The menu lookup is skipped when there is no protocol to send through. A gateway marked Local
    // is found but not sent to the desktop.
    const auto gateway = protocol && app_.MenuItem ? app_.MenuItem(data) : std::nullopt;
    if (!gateway || gateway->Local) {
        return;
    }
    const NetworkCore::InfoText layoutUid = app_.ActiveLayoutUid ? app_.ActiveLayoutUid() : std::nullopt;
    protocol->SendEvent(NetworkCore::EventInfo(Message::LayoutEvent, Message::ControlTapLong, Message::LayoutApplication, layoutUid, std::string(),
                                               true, ControlParam(*gateway, layoutUid)));
}

NetworkCore::ControlParamItem NetworkController::ControlParam(const MenuItemGateway& gateway, const NetworkCore::InfoText& layoutUid)
{
    return ControlParamItemFactory::Create(layoutUid, gateway.WidgetUid, gateway.ControlUid, std::string(), gateway.ControlParamUid,
                                           gateway.ControlParamName, gateway.Value, gateway.ValueType);
}

// The callback must not be empty: without a mailer or scheduler it is called right here, before
// this method returns. Otherwise it is handed to the mailer with the mail.
void NetworkController::SendEmailWithDistributiveLink(const std::string& emailAddress, DistributiveLinkMailer::Callback done)
{
    if (!mailer_ || !scheduler_) {
        done(DistributiveLinkMailer::Result{false, "no web API"});
        return;
    }
    mailer_->Send(emailAddress, NetworkCore::DeviceInfo::GetHardwareInfo(scheduler_->Clock()), std::move(done));
}

void NetworkController::OnWidgetDeleteEvent(const std::shared_ptr<Core::Models::IWidget>& widget)
{
    if (!widget || widget->EntityLifetimeState() != Core::Models::EntityLifetimeState::Default) {
        return;
    }
    // A parent that is no layout casts to null, and the event then carries an empty layout uid.
    // The preloader started next is stopped when the desktop's WidgetDeleted answer reaches the
    // end of ReceivePvwRequestConfirmation.
    DeleteWidget(std::dynamic_pointer_cast<Core::Models::ILayout>(widget->GetParent()), widget);
    StartNetworkPreloader();
}

void NetworkController::DeleteWidget(const std::shared_ptr<Core::Models::ILayout>& layout, const std::shared_ptr<Core::Models::IWidget>& widget)
{
    if (!widget || widget->Uid().empty() || widget->IsTemporary()) {
        return;
    }
    // The widget's gateways go even when there is no link; only the message to the desktop needs a
    // protocol.
    if (app_.RemoveWidgetGateways) {
        app_.RemoveWidgetGateways(widget->Uid());
    }
    if (auto* protocol = Protocol()) {
        protocol->SendWidgetEvent(Message::WidgetDeleted, layout ? layout->Uid() : std::string(), widget->Uid(), std::string(), OrientationText());
    }
}

// Also hears the events that Dispatch raises itself. Those have type None and fall through both
// tests, so a desktop message is not handled twice.
void NetworkController::OnNetworkEvent(const Core::Signals::NetworkEventSignalData& data)
{
    if (data.Type == Core::Signals::NetworkEventSignalType::SendControlPropertyData) {
        const auto* item = data.Data.Get<NetworkCore::ControlParamItem>();
        if (item && app_.ReceiveControlParam) {
            app_.ReceiveControlParam(*item);
        }
        return;
    }
    if (data.Type != Core::Signals::NetworkEventSignalType::DeleteControl) {
        return;
    }
    const auto* control = data.Data.Get<std::shared_ptr<Core::Models::ControlModel>>();
    // Covers both data of another type and a null control. Past the test below, a widget proves
    // that the control exists, so it can be dereferenced without another check.
    const auto widget = control && *control ? (*control)->GetParentWidget() : nullptr;
    if (!widget) {
        return;
    }
    const auto layout = std::dynamic_pointer_cast<Core::Models::ILayout>(widget->GetParent());
    DeleteControl(layout ? layout->Uid() : std::string(), widget->Uid(), *control);
}

void NetworkController::DeleteControl(const std::string& layoutUid, const std::string& widgetUid,
                                      const std::shared_ptr<Core::Models::ControlModel>& control)
{
    if (!control || control->Uid().empty()) {
        return;
    }
    const auto forget = [&](const std::shared_ptr<Core::Models::ControlModel>& each) {
        // A control without a uid never reached the desktop.
        if (!each || each->Uid().empty()) {
            return;
        }
        // Stored parameters and gateways are cleared even with no link, so a widget saved later
        // doesn't bring back values of the deleted control.
        if (controlParams_) {
            controlParams_->RemoveParametersByControlUid(widgetUid, each->Uid());
        }
        if (app_.DeleteControlGateways) {
            app_.DeleteControlGateways(each, widgetUid);
        }
        if (auto* protocol = Protocol()) {
            protocol->SendControlEvent(Message::ControlDeleted, layoutUid, widgetUid, each->Uid());
        }
    };
    // Descendants go first and the control last, each with its own event: a panel with two buttons
    // sends three ControlDeleted events, the panel's at the end.
    for (const auto& descendant : control->GetChildrenRecursive()) {
        forget(descendant);
    }
    forget(control);
}

void NetworkController::GetPvwStorageItem(const std::string& id)
{
    if (auto* protocol = Protocol()) {
        Message::StorageItemInfo item;
        item.set_id(id);
        // Dispatch hands only Base64 items to the storage service, so the request asks for that
        // encoding.
        item.set_encodingtype(Message::Base64);
        protocol->SendStorageItemRequest({item});
    }
}

// True means the request went out. The callback also runs when it didn't: at once, before the
// return, if the user lacks the privilege or there is no link, so a caller waiting on it is not
// left hanging.
bool NetworkController::RequestPresetCatalog(std::function<void()> callback)
{
    const auto* account = User::UserAccountData::Instance();
    if (!account || !account->Privileges.IsGlobalPrivilegeValid(User::UserPrivilegeType::ModifyWidget)) {
        if (callback) {
            callback();
        }
        Toast(ToastContextType::SignInToAnyAction);
        return false;
    }
    auto* protocol = Protocol();
    if (!protocol) {
        // No link: waiting for an answer would never end.
        AppLogger::PrintWarning("No desktop link: the preset catalogue is not asked for");
        if (callback) {
            callback();
        }
        return false;
    }
    if (callback) {
        // Scheduled before the request is sent, so the callback is already waiting when Dispatch
        // completes PresetData for the answer.
        NetworkDependencyManager::ScheduleDependency(NetworkDependencyType::PresetData, PresetCatalogTimeoutMs, std::move(callback));
    }
    protocol->SendControlPresetRequest();
    return true;
}

} // namespace PVA::Network
