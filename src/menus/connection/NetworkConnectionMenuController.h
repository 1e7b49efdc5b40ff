#pragma once

#include "network/AnalyticsTracker.h"

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/states/StateController.h"
#include "link/connection/ConnectionData.h"
#include "model/enums/InteractableComponentStateType.h"
#include "network/ConnectionHostData.h"
#include "network/INetworkConnectionMenu.h"

#include <any>
#include <string>

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::GUI {

class NetworkConnectionMenuState;
class NetworkConnectionMenuView;
class NetworkConnectionTypePanelView;

// The connection screen's machine: its states show or hide the screen, pick the visible view, put
// the action bar in line and turn the user's choices into connections. Main thread only.
class NetworkConnectionMenuController final : public Core::Controllers::StateController, public Network::INetworkConnectionMenu {
public:
    using MenuType = Network::NetworkConnectionMenuStateType;

    // Starts in Default (the screen hidden).
    explicit NetworkConnectionMenuController(NetworkConnectionMenuView& view);
    ~NetworkConnectionMenuController() override;

    void SetState(MenuType type) override { SetState(type, {}); }
    // A new state object on every call, also for the current type; notified after its entry.
    void SetState(MenuType type, const std::any& args);
    using StateController::SetState;
    MenuType CurrentType() const override;
    NetworkConnectionMenuState* CurrentState() const;
    engine::ReactiveCommand<MenuType>& OnStateChanged() { return onStateChanged_; }
    NetworkConnectionMenuView& View() const { return view_; }

    // The steps the states share.
    // Publishes "set_network_connection_type" with the connection type's name.
    static void ConnectionTypeStep(const std::string& connectionType);
    // The action bar shows the tab's name as its title.
    static void TabTitleStep(MenuType tab);
    // The action bar as on the connection screen.
    static void ConnectionScreenBar();
    void ConnectWifi(const Network::ConnectionHostData& record);
    void ConnectInternet(const NetworkCore::ConnectionData& data);
    void ConnectBluetooth();
    // A panel of the Connections screen was switched on or off.
    void OnTryChangeConnection(NetworkConnectionTypePanelView* view, InteractableComponentStateType state);

private:
    // A step of the analytics funnel, when a tracker exists.
    static void Track(void (Network::AnalyticsTracker::*step)(NetworkCore::NetworkConnectionType), NetworkCore::NetworkConnectionType type);
    void CatchActionEvent(const Core::Signals::ActionCommandEventSignalData& data);

    NetworkConnectionMenuView& view_;
    engine::ReactiveCommand<MenuType> onStateChanged_;
    engine::Subscription actions_;
};

} // namespace PVA::GUI
