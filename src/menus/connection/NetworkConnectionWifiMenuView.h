#pragma once

#include "UdpMessage.pb.h"
#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "foundation/pool/ViewObjectPool.h"
#include "menus/connection/NetworkConnectionHostView.h"
#include "menus/connection/NetworkConnectionTypePanelView.h"
#include "network/ConnectionHostData.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class PreferenceStore;
class RectTransform;
class Scheduler;
class Tween;
} // namespace engine

namespace PVA::GUI {

class NetworkConnectionHostView;
class NetworkConnectionWifiConnectPanelView;
class UiLabel;

// The Wi-Fi panel: lists the desktops that answer discovery, drops one silent for more than 3 s at
// the next check (every 3 s), lets the user pick a free one and connect, and connects by itself
// once per run to the cached host when it shows up at once. Main thread only.
class NetworkConnectionWifiMenuView final : public NetworkConnectionTypePanelView {
public:
    using ServerInfo = Pavox::Network::Proto::UdpMessage::ServerInfo;
    using Connect = std::function<void(const Network::ConnectionHostData&)>;
    static constexpr engine::Duration ClearingInterval = std::chrono::seconds(3);
    static constexpr engine::Duration HostLifetime = std::chrono::milliseconds(3000);
    static constexpr int CachedHostDelayFrames = 10;
    static constexpr int PanelPlacementFrames = 60;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NetworkConnectionWifiMenuView>(); }
    void OnEnable() override { FirstUse(); }
    void OnDestroy() override;

    void Enable(bool on) override;
    void Animate() override;
    void SubscribeToConnect(Connect callback);
    // The action of the toast shown when the Wi-Fi radio is off.
    static void OnEnableWifi();

    InteractableComponentStateType State() const { return state_; }
    const std::vector<NetworkConnectionHostView*>& HostViews() const { return hostViews_; }
    bool NotConnectedShown() const;
    bool Searching() const;

    // Whether a discovery answer's host takes a new connection: its name ends in '0'.
    static bool IsHostFree(const ServerInfo& host);
    // Resets the once-per-run connect to the cached host (several apps in one test process).
    static void ResetFirstConnect() { firstConnectDone_ = false; }
    // Spends the once-per-run connect to the cached host without making it.
    static void ForgoFirstConnect() { firstConnectDone_ = true; }

    // Scene wiring, set by the screen's builder.
    engine::ObjectHandle ScrollRect;
    engine::ObjectHandle ListContent;
    engine::Handle<NetworkConnectionHostView> HostTemplate;
    engine::Handle<NetworkConnectionWifiConnectPanelView> ConnectPanel;
    engine::Handle<UiLabel> Title;
    engine::ObjectHandle Spinner;
    engine::ObjectHandle NotConnectedPanel;
    engine::ObjectHandle Body;
    engine::Scheduler* Frames = nullptr;
    engine::PreferenceStore* Preferences = nullptr;
    float SearchTimeoutSeconds = 10;

private:
    struct ConnectedHost {
        ServerInfo Host;
        engine::Duration LastUpdated{};
    };

    void FirstUse();
    void UpdateState(InteractableComponentStateType state);
    void StartSearchingHost();
    void StopSpinner();
    void OnNewHostAvailable(const ServerInfo& host);
    void OnUpdateCallback();
    void CheckExpiredHosts();
    void UpdateWifiViewsState();
    void ShowPvwNotConnected(bool show);
    void UpdateWifiConnectPanelPosition();
    void PlaceHostViews();
    // One scroll that centres the chosen host's row, at the end of the first frame the list's
    // layout stands still (at the latest after PanelPlacementFrames); none while the user drags it.
    void ScrollToChosenOnceLaidOut();
    // The list's height, its rows' height and the chosen row's middle among them.
    using ListLayout = std::array<float, 3>;
    // True when the wait is over: scrolled, or nothing to scroll.
    bool ScrollChosenIntoSight(std::optional<ListLayout>& last, bool lastFrame);
    // Logs where the rows and the connect panel's controls are, once they stand still.
    void PrintPlaces() const;
    void SetStateEnable();
    void SetItemState(NetworkConnectionHostView& view);
    void OnRadioChanged(NetworkConnectionHostView& view, InteractableComponentStateType state);
    void DeselectOthers(const NetworkConnectionHostView& keep);
    void Release(NetworkConnectionHostView& view);
    std::optional<Network::ConnectionHostData> RecordOf(const NetworkConnectionHostView* view) const;
    engine::Duration Now() const;

    static inline bool firstConnectDone_ = false;

    bool firstUseDone_ = false;
    InteractableComponentStateType state_ = InteractableComponentStateType::Enabled;
    bool radioOn_ = true;
    std::map<std::string, ConnectedHost> hosts_;
    std::vector<NetworkConnectionHostView*> hostViews_;
    std::map<NetworkConnectionHostView*, engine::Subscription> radioListeners_;
    std::unique_ptr<Merrowin::Utils::ViewObjectPool<NetworkConnectionHostView>> pool_;
    Connect connect_;
    engine::Subscription hostAvailable_;
    engine::Subscription clearingJob_;
    engine::Subscription searchTimeout_;
    engine::Subscription nextFrame_;
    engine::Subscription placement_;
    engine::Subscription scrollToChosen_;
    std::string scrolledTo_;  // the address of the host whose row was last scrolled into sight
    engine::Subscription cachedHost_;
    std::shared_ptr<engine::Tween> spinnerRotation_;
};

} // namespace PVA::GUI
