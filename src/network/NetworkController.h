#pragma once

#include "engine/container/Hooks.h"
#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/SubscriberList.h"
#include "foundation/app/AppModeType.h"
#include "foundation/controllers/Singleton.h"
#include "network/INetworkWidgetRequests.h"
#include "network/IStorageItemRequests.h"
#include "network/NoticeRateLimit.h"
#include "network/RefusedPushLog.h"
#include "network/events/NetworkDisconnectReason.h"
#include "link/connection/NetworkConnectionType.h"
#include "link/info/EventInfo.h"
#include "link/manager/NetworkManager.h"
#include "link/session/IProtocol.h"
#include "link/session/ServerCallbackInfo.h"
#include "link/transport/ETransportStatus.h"
#include "network/DistributiveLinkMailer.h"
#include "network/INetworkControlActionInfoConstructor.h"
#include "network/NetworkFactorySettings.h"
#include "network/ServerMessageQueue.h"

#include <atomic>
#include <cstdint>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class PreferenceStore;
class Scheduler;
} // namespace engine

namespace PVA::Installers {
struct NetworkInstallerSettings;
} // namespace PVA::Installers

namespace PVA::Core::Services {
class IPreloader;
} // namespace PVA::Core::Services

namespace PVA::Core::Signals {
struct NetworkEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Models {
class ControlModel;
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {
struct GatewayMenuItemActonEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Network {

class NetworkControlParametersSystem;
class OfflineDataProvider;

enum class NetworkMode { Default = 0, Online = 1, Offline = 2 };

// The app's single access point to the desktop link. It owns the NetworkManager; the link reports
// on its own threads through OnTransportStatusChanged and OnServerCallback, which only queue (each
// under its own lock); the per-frame Tick acts on every queued status in order and on queued
// messages for up to FrameBudget of the main loop's clock, on the main thread. A desktop that gets
// further ahead than the queue's bounds is treated as a silent one: the link is dropped and made
// again. Pings and the lost-link watch run on the main loop's clock.
class NetworkController : public Core::Controllers::Singleton<NetworkController>,
                          public INetworkWidgetRequests,
                          public IStorageItemRequests,
                          public engine::ITickable,
                          public engine::IInitializable,
                          public engine::IDisposable {
public:
    using Core::Controllers::Singleton<NetworkController>::Instance;
    using Core::Controllers::Singleton<NetworkController>::ResetInstance;
    // A chosen context-menu item as the desktop knows it: its gateway's record and the value to send.
    struct MenuItemGateway {
        // Run by the app itself: nothing goes to the desktop.
        bool Local = false;
        std::string WidgetUid;
        std::string ControlUid;
        std::string ControlParamUid;
        std::string ControlParamName;
        std::string Value;
        std::string ValueType;
    };
    // The app's parts above the network client that it reaches; bound by the composition root,
    // each may be empty.
    struct AppHooks {
        // The uid of the layout shown, or nothing.
        std::function<std::optional<std::string>()> ActiveLayoutUid;
        // The widget to select once the layout arrives.
        std::function<void(const std::string& widgetUid)> SetWidgetToSelect;
        // Asks the desktop for the first other visible widget.
        std::function<void(const std::string& widgetUid)> RequestWidgetAfterDeleting;
        // Drops a deleted widget's gateways from the gateway store.
        std::function<void(const std::string& widgetUid)> RemoveWidgetGateways;
        // At every Ready, before the status becomes Connected: the macrotype catalogue and the
        // desktop's version from the handshake.
        std::function<void(const NetworkCore::IProtocol& protocol)> OnConnected;
        // A layout the desktop pushed, on the main thread.
        std::function<void(const NetworkCore::LayoutInfo& layout)> ReceiveLayout;
        // Control parameters the desktop pushed, on the main thread.
        std::function<void(const NetworkCore::ControlParamItem& item)> ReceiveControlParam;
        // False when a layout is shown and that widget uid is not one of its widgets: pushes for it are dropped.
        std::function<bool(const std::string& widgetUid)> WidgetOfLayout;
        // The desktop's answer to an editor access request: granted or not, for that widget uid,
        // of a preset or a widget.
        std::function<void(bool granted, const std::string& widgetUid, const std::string& info, bool preset)> EditorAccessResponse;
        // The desktop's answer to a widget save, in either mode: one may come after the editor was left.
        std::function<void(const NetworkCore::EventInfo& info)> WidgetSaved;
        // The plugin catalog text; true when it was taken (the dependency PluginData then completes).
        std::function<bool(const std::string& json)> ReceivePluginCatalog;
        // One plugin's parameter text.
        std::function<void(const std::string& json)> ReceivePluginParams;
        // The user's rights arrived with the plugin catalog right: the catalog is asked for again.
        std::function<void()> DeprecatePluginCatalog;
        // The desktop's preset container, on the main thread.
        std::function<void(const NetworkCore::WidgetLayoutInfo& presets)> ReceivePresets;
        // Outside Editor mode, before a widget is asked for: slides the shown widgets towards it.
        std::function<void(const std::string& widgetUid)> SlideToWidget;
        // True while the app waits for the desktop's answer to an edit access request.
        std::function<bool()> EnteringEditor;
        // A control deleted in the editor: its gateways leave the widget's store as an undoable edit.
        std::function<void(const std::shared_ptr<Core::Models::ControlModel>& control, const std::string& widgetUid)> DeleteControlGateways;
        // The chosen item's gateway, read from the gateway records; nothing without a gateway.
        std::function<std::optional<MenuItemGateway>(const Core::Signals::GatewayMenuItemActonEventSignalData& data)> MenuItem;
    };

    // What the controller is built from; every reference must outlive it.
    struct Link {
        engine::Scheduler& Scheduler;
        engine::PreferenceStore& Preferences;
        Installers::NetworkInstallerSettings& Settings;
        NetworkFactorySettings Factory;
        std::string DeviceId;
        std::uint32_t UiVersion = 0;
        // The desktop-wait indicator, asked for on first use (it is composed after the network client).
        std::function<Core::Services::IPreloader*()> Preloader;
        AppHooks App;
        // The pushed control parameters kept per widget; may be null.
        NetworkControlParametersSystem* ControlParams = nullptr;
        // The offline mode's placeholder data; may be null.
        const OfflineDataProvider* OfflineData = nullptr;
    };
    static constexpr const char* NetworkTypeKey = "NetworkType";
    static constexpr const char* ConnectedOnceKey = "ConnectedOnce";
    // How long a preset catalogue answer may take before the wait is reported.
    static constexpr int PresetCatalogTimeoutMs = 20000;
    // How long one frame may spend on the desktop's messages (the message that passes it ends the frame's share).
    static constexpr std::chrono::milliseconds FrameBudget{6};
    // And at most this many messages a frame, however cheap.
    static constexpr std::size_t MaxMessagesPerFrame = 2000;
    // A frame further apart from the last than this means the main thread was busy: the lost-link
    // watch does not count that time against the desktop.
    static constexpr std::chrono::milliseconds StalledFrame{1000};
    // A link lost sooner than HealthyLink after its Ready is made again only after a wait that
    // doubles from FirstReconnectDelay to MaxReconnectDelay; a link that lasted resets the wait.
    static constexpr std::chrono::milliseconds FirstReconnectDelay{250};
    static constexpr std::chrono::milliseconds MaxReconnectDelay{4000};
    static constexpr std::chrono::seconds HealthyLink{10};

    // Without a link: nothing is ever sent but through the protocol given to SetProtocol (tools, tests).
    NetworkController();
    explicit NetworkController(Link link, ServerMessageQueueLimits inbound = {});
    ~NetworkController() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // Link threads.
    void OnTransportStatusChanged(NetworkCore::ETransportStatus status);
    void OnServerCallback(std::shared_ptr<const NetworkCore::ServerCallbackInfo> info);

    void Disconnect(Core::Signals::NetworkDisconnectReason reason);
    // Enters the Reconnection state, at once or after the back-off.
    void TryReconnect();
    void StartNetworkPreloader() override;
    void StopNetworkPreloader();
    // The layout waits for the desktop's confirmation of a save.
    void AddPvwPreloader(const std::string& layoutUid) { pendingPvwResponse_[layoutUid] = true; }
    bool AwaitsPvwResponse(const std::string& layoutUid) const { return pendingPvwResponse_.count(layoutUid) != 0; }
    // The edit answers of the desktop go to the editor, composed after the controller.
    void SetEditorHooks(std::function<void(bool, const std::string&, const std::string&, bool)> accessResponse,
                        std::function<void(const NetworkCore::EventInfo&)> widgetSaved)
    {
        app_.EditorAccessResponse = std::move(accessResponse);
        app_.WidgetSaved = std::move(widgetSaved);
    }

    NetworkCore::IProtocol* Protocol() const;
    void SetProtocol(NetworkCore::IProtocol* protocol) { protocol_ = protocol; }
    NetworkCore::NetworkManager* Manager() const { return manager_.get(); }
    // False while the editor is being entered.
    bool LayoutReceiveEnabled() const;
    // True while a layout is on screen.
    bool ShowsLayout() const { return app_.ActiveLayoutUid && app_.ActiveLayoutUid(); }
    // A layout the desktop pushed: drawn in View mode only, so that a widget being edited keeps its edits.
    void ReceiveLayoutData(const NetworkCore::LayoutInfo& layout);
    // Whether a pushed layout may be drawn now; a refused one is dropped here (logged, answered
    // with LayoutDrawEnd false, and the desktop-wait indicator ends). Asked on arrival and again
    // when a waiting layout is parsed.
    bool AcceptLayout(const NetworkCore::LayoutInfo& layout);
    // LayoutDrawEnd for a layout, under the uid given; none for a missing or over-long uid.
    void AnswerLayoutDrawn(const NetworkCore::LayoutInfo& layout, const NetworkCore::InfoText& layoutUid, bool drawn);
    void AnswerLayoutDrawn(Pavox::Network::Proto::TcpMessage::LayoutType type, const NetworkCore::InfoText& layoutUid, bool drawn);
    // The layout receiver is composed after the controller.
    void SetLayoutReceiver(std::function<void(const NetworkCore::LayoutInfo&)> receive) { app_.ReceiveLayout = std::move(receive); }
    void SetControlParamReceiver(std::function<void(const NetworkCore::ControlParamItem&)> receive)
    {
        app_.ReceiveControlParam = std::move(receive);
    }
    // The preset receiver is composed after the controller.
    void SetPresetReceiver(std::function<void(const NetworkCore::WidgetLayoutInfo&)> receive) { app_.ReceivePresets = std::move(receive); }
    NetworkMode GetNetworkMode() const { return mode_; }
    void SetNetworkMode(NetworkMode mode) { mode_ = mode; }
    // The offline mode's placeholder data, as composed; null without.
    const OfflineDataProvider* OfflineData() const { return offlineData_; }
    static bool IsAuthorized();
    std::optional<std::string> GetPvwIpAddress() const;
    void SetPvwIpAddress(const std::string& ip, bool forceReload);
    // How many desktop messages wait for the main thread.
    std::size_t QueuedMessages() const;

    // Requests to the desktop (nothing is sent without a protocol).
    void OnEventInfoConstructed(const NetworkCore::EventInfo& info);
    // Sends every record the constructor builds, until this controller is disposed.
    void ListenToControlActions(INetworkControlActionInfoConstructor& constructor);
    void SendToPvwEventGetWidget(const std::string& widgetUid, const std::string& layoutUid) override;
    void OnLayoutRefreshEvent();
    // A desktop-side context-menu item was chosen: the desktop gets it as a long tap of the control.
    void OnGatewayMenuActionSignal(const Core::Signals::GatewayMenuItemActonEventSignalData& data);
    static NetworkCore::ControlParamItem ControlParam(const MenuItemGateway& gateway, const NetworkCore::InfoText& layoutUid);
    // A widget the user deleted: only widgets that exist for the desktop (lifetime Default).
    void OnWidgetDeleteEvent(const std::shared_ptr<Core::Models::IWidget>& widget);
    void DeleteWidget(const std::shared_ptr<Core::Models::ILayout>& layout, const std::shared_ptr<Core::Models::IWidget>& widget);
    // Tells the desktop that the control and its descendants are gone (descendants first) and
    // drops what the app kept for each of them.
    void DeleteControl(const std::string& layoutUid, const std::string& widgetUid, const std::shared_ptr<Core::Models::ControlModel>& control);
    void GetPvwStorageItem(const std::string& id) override;
    // Asks for the preset catalogue; `callback`, when given, waits for the preset data. Without
    // the ModifyWidget right, or when the request cannot go out, it runs at once (with the
    // sign-in toast for the missing right). True when the request went out.
    bool RequestPresetCatalog(std::function<void()> callback = {});
    // Asks the product's web API to e-mail the installer link; `done` runs on the main thread.
    void SendEmailWithDistributiveLink(const std::string& emailAddress, DistributiveLinkMailer::Callback done);
    // The desktop's answer to an earlier request.
    void ReceivePvwRequestConfirmation(const std::optional<NetworkCore::EventInfo>& info);
    // The desktop's answers to share and unsubscribe requests (the event's action, result and
    // text), on the main thread, for the dialog that waits for one.
    engine::Subscription SubscribeToWidgetAnswers(std::function<void(const NetworkCore::EventInfo&)> callback)
    {
        return widgetAnswers_.Add(std::move(callback));
    }

private:
    void Subscribe();
    void OnNetworkEvent(const Core::Signals::NetworkEventSignalData& data);
    bool InAppMode(Core::States::AppModeType mode) const;
    void ProcessTransportStatus();
    void ProcessTransportStatus(NetworkCore::ETransportStatus status);
    void OnReady();
    void ServerCallbackReceived();
    // The main loop's unscaled time; zero without a scheduler.
    engine::Duration AppTime() const;
    // False when the push is for a widget outside the layout, and so dropped.
    bool DispatchParam(const NetworkCore::ControlParamItem& item);
    void Dispatch(const std::shared_ptr<const NetworkCore::ServerCallbackInfo>& message);
    void ReceiveUserConfiguration(const Pavox::Network::Proto::TcpMessage::UserConfiguration& config);
    void StartPing();
    void SendPing();
    void StopPingTimers();
    void WatchLostLink();
    float LostLinkTimeoutSeconds() const;
    bool DebugMode() const;
    bool LinkIsLive() const;
    NetworkCore::NetworkConnectionType ActiveConnectionType() const;
    std::string OrientationText() const;

    NetworkMode mode_ = NetworkMode::Online;
    engine::Scheduler* scheduler_ = nullptr;
    NoticeRateLimit notices_;
    RefusedPushLog refusedPushes_;
    engine::PreferenceStore* preferences_ = nullptr;
    Installers::NetworkInstallerSettings* settings_ = nullptr;
    std::function<Core::Services::IPreloader*()> preloader_;
    AppHooks app_;
    NetworkControlParametersSystem* controlParams_ = nullptr;
    const OfflineDataProvider* offlineData_ = nullptr;
    NetworkCore::IProtocol* protocol_ = nullptr;

    mutable std::mutex transportMutex_;  // guards the statuses not yet acted on
    std::deque<NetworkCore::ETransportStatus> transportStatuses_;

    ServerMessageQueue serverCallbackData_;
    // Set on a link thread when a message passed the queue's bounds; the main thread drops the link.
    std::atomic<bool> inboundOverrun_{false};
    std::optional<engine::Duration> lastTickTime_;

    std::atomic<bool> inBackground_{false};
    // Set by every server message on a link thread; the main thread restarts the lost-link watch.
    std::atomic<bool> messageArrived_{false};
    bool lostWatchArmed_ = false;
    engine::Duration lastMessageTime_{};
    std::uint64_t lastReceivedBytes_ = 0;
    engine::Subscription pingTimer_;
    float pingDelayAccumulator_ = 0;
    int reconnectAttemps_ = 0;
    std::optional<engine::Duration> readyAt_;
    engine::Duration reconnectDelay_{};
    engine::Subscription reconnectTimer_;
    NetworkCore::NetworkConnectionType prevNetworkType_ = NetworkCore::NetworkConnectionType::WiFi;
    std::map<std::string, bool> pendingPvwResponse_;
    std::string preloaderId_;
    bool networkLogging_ = true;
    engine::CompositeDisposable subscriptions_;
    engine::SubscriberList<const NetworkCore::EventInfo&> widgetAnswers_;
    std::unique_ptr<DistributiveLinkMailer> mailer_;
    // Last: destroyed first, so the link's threads have stopped before the queues go.
    std::unique_ptr<NetworkCore::NetworkManager> manager_;
};

} // namespace PVA::Network
