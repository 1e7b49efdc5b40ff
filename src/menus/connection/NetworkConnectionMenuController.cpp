/*
 * Moves the connection menu between states, keeps the action bar and tool bar in step, and starts
 * the Wi-Fi, Internet or Bluetooth link the user picks. A panel switched on arrives in
 * OnTryChangeConnection, which gives the Wi-Fi and Internet views a callback into ConnectWifi or
 * ConnectInternet and starts Bluetooth at once. Each of the three connect methods sets the bars,
 * asks NetworkConnectionController for the link, then returns the menu to Default. In the other
 * direction, a connection-type command heard in Default can open the Connections state. The bars,
 * tracker and connection controller are looked up at each use and skipped when absent.
 */
#include "menus/connection/NetworkConnectionMenuController.h"

#include "foundation/utils/EnumText.h"
#include "foundation/utils/EnumUtils.h"
#include "link/connection/NetworkConnectionType.h"
#include "menus/connection/NetworkConnectionInternetMenuView.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/NetworkConnectionTypePanelView.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "menus/connection/states/NetworkConnectionMenuBluetoothState.h"
#include "menus/connection/states/NetworkConnectionMenuConnectionsState.h"
#include "menus/connection/states/NetworkConnectionMenuDefault.h"
#include "menus/connection/states/NetworkConnectionMenuInternetState.h"
#include "menus/connection/states/NetworkConnectionMenuOnboardingState.h"
#include "menus/connection/states/NetworkConnectionMenuWifiState.h"
#include "menus/connection/states/NetworkConnectionSelectConnectionState.h"
#include "network/ActionCommandParser.h"
#include "network/AnalyticsTracker.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkConnectionTypeNames.h"
#include "network/events/NetworkEvents.h"
#include "shell/ActionBarStateData.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/ToolBarStateController.h"

#include <memory>

namespace PVA::GUI {
namespace {

using MenuType = Network::NetworkConnectionMenuStateType;
using Parser = Network::ActionCommandParser;

// Makes a fresh state object bound to the menu. A type with no case here gives null, which
// CurrentType later reports as Default.
std::unique_ptr<NetworkConnectionMenuState> Build(MenuType type, NetworkConnectionMenuController& menu)
{
    switch (type) {
    case MenuType::Default: return std::make_unique<NetworkConnectionMenuDefault>(menu);
    case MenuType::Wifi: return std::make_unique<NetworkConnectionMenuWifiState>(menu);
    case MenuType::Internet: return std::make_unique<NetworkConnectionMenuInternetState>(menu);
    case MenuType::Bluetooth: return std::make_unique<NetworkConnectionMenuBluetoothState>(menu);
    case MenuType::SelectConnection: return std::make_unique<NetworkConnectionSelectConnectionState>(menu);
    case MenuType::Onboarding: return std::make_unique<NetworkConnectionMenuOnboardingState>(menu);
    case MenuType::Connections: return std::make_unique<NetworkConnectionMenuConnectionsState>(menu);
    default: return nullptr;
    }
}

void SetBar(ActionBarStateType type, std::any args = {})
{
    if (auto* bar = ActionBarStateController::Instance()) {
        bar->SetState(type, args);
    }
}

// The tool bar of a connect choice: the widget tabs of the layout that will come.
void ShowWidgetTabs()
{
    if (auto* toolBar = ToolBarStateController::Instance()) {
        toolBar->SetState(ToolBarStateType::View);
    }
}

} // namespace

NetworkConnectionMenuController::NetworkConnectionMenuController(NetworkConnectionMenuView& view) : view_(view)
{
    // The menu enters Default before it subscribes, so CatchActionEvent has a current state to ask
    // about from its first command on.
    SetState(MenuType::Default);
    actions_ = Core::Signals::ActionCommandEvent::SubscribeToken(
        [this](const Core::Signals::ActionCommandEventSignalData& data) { CatchActionEvent(data); });
}

// Members are destroyed in reverse order of declaration, so actions_, whose callback holds this,
// goes before onStateChanged_.
NetworkConnectionMenuController::~NetworkConnectionMenuController() = default;

void NetworkConnectionMenuController::SetState(MenuType type, const std::any& args)
{
    StateController::SetState(Build(type, *this), args);
    // A screen of the connection menu covers the layout: the bar shows no tabs meanwhile.
    if (auto* toolBar = ToolBarStateController::Instance(); toolBar && type != MenuType::Default) {
        // Default is left out on purpose: the connect methods choose the tool bar's state first
        // and enter Default last, and emptying the bar here would undo their choice.
        toolBar->SetState(ToolBarStateType::Empty);
    }
    onStateChanged_.Execute(type);
}

NetworkConnectionMenuState* NetworkConnectionMenuController::CurrentState() const
{
    // Null when there is no current state or when it is not a menu state, so callers must check
    // the result.
    return dynamic_cast<NetworkConnectionMenuState*>(StateController::CurrentState());
}

MenuType NetworkConnectionMenuController::CurrentType() const
{
    const auto* state = CurrentState();
    return state ? state->StateType() : MenuType::Default;
}

void NetworkConnectionMenuController::Track(void (Network::AnalyticsTracker::*step)(NetworkCore::NetworkConnectionType), NetworkCore::NetworkConnectionType type)
{
    // The step is a pointer to a member function, so a caller names the event, such as
    // OnAttemptConnect, and the check for a tracker stays in this one place.
    if (auto* tracker = Network::AnalyticsTracker::Instance()) {
        (tracker->*step)(type);
    }
}

void NetworkConnectionMenuController::ConnectionTypeStep(const std::string& connectionType)
{
    // This goes out on the same event the controller listens to. CatchActionEvent ignores it while
    // the menu is in any state but Default, so a panel's own command does not reopen the screen.
    Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(
        Parser::CreateLocalCommandFromType(Parser::CommandType::SetConnectionType, connectionType), nullptr, ""));
}

void NetworkConnectionMenuController::TabTitleStep(MenuType tab)
{
    SetBar(ActionBarStateType::ConnectionTab, ActionBarStateData{Core::Models::EnumText(tab)});
}

void NetworkConnectionMenuController::ConnectionScreenBar() { SetBar(ActionBarStateType::ConnectionScreen); }

void NetworkConnectionMenuController::ConnectWifi(const Network::ConnectionHostData& record)
{
    Track(&Network::AnalyticsTracker::OnAttemptConnect, NetworkCore::NetworkConnectionType::WiFi);
    SetBar(ActionBarStateType::WidgetView);
    if (auto* toolBar = ToolBarStateController::Instance()) {
        // Wi-Fi resets the tool bar to its default, where the Internet and Bluetooth paths set the
        // View state.
        toolBar->ResetToDefault();
    }
    if (auto* connection = Network::NetworkConnectionController::Instance()) {
        Network::NetworkConnectionController::ServerInfo host;
        host.set_address(record.Address);
        host.set_name(record.HostName);
        connection->ConnectWifi(host);
        // The whole record is cached, while the connect call above gets only its address and name.
        connection->CacheConnectionHost(record);
    }
    // Runs even when no connection controller exists, so the menu returns to Default either way.
    SetState(MenuType::Default);
}

void NetworkConnectionMenuController::ConnectInternet(const NetworkCore::ConnectionData& data)
{
    Track(&Network::AnalyticsTracker::OnAttemptConnect, NetworkCore::NetworkConnectionType::Internet);
    SetBar(ActionBarStateType::WidgetView);
    ShowWidgetTabs();
    if (auto* connection = Network::NetworkConnectionController::Instance()) {
        connection->ConnectWebServer(data);
    }
    SetState(MenuType::Default);
}

void NetworkConnectionMenuController::ConnectBluetooth()
{
    Track(&Network::AnalyticsTracker::OnAttemptConnect, NetworkCore::NetworkConnectionType::Bluetooth);
    SetBar(ActionBarStateType::WidgetView);
    ShowWidgetTabs();
    if (auto* connection = Network::NetworkConnectionController::Instance()) {
        connection->ConnectBluetooth();
    }
    SetState(MenuType::Default);
}

void NetworkConnectionMenuController::OnTryChangeConnection(NetworkConnectionTypePanelView* view, InteractableComponentStateType state)
{
    // Any state but Active counts as switched off. This comes before the null check, so the
    // "Default" type is published even without a view.
    if (state != InteractableComponentStateType::Active) {
        ConnectionTypeStep("Default");
        return;
    }
    if (!view) {
        return;
    }
    switch (view->Type) {
    case MenuType::Wifi:
        if (auto* wifi = dynamic_cast<NetworkConnectionWifiMenuView*>(view)) {
            // The callback captures this controller, so it must not be called once the controller
            // is gone. If the cast fails only the subscription is skipped; the tracking, the
            // command and the title below still run.
            wifi->SubscribeToConnect([this](const Network::ConnectionHostData& record) { ConnectWifi(record); });
        }
        Track(&Network::AnalyticsTracker::OnSelectConnectionType, NetworkCore::NetworkConnectionType::WiFi);
        ConnectionTypeStep("WiFi");
        TabTitleStep(MenuType::Wifi);
        break;
    case MenuType::Internet:
        if (auto* internet = dynamic_cast<NetworkConnectionInternetMenuView*>(view)) {
            internet->SubscribeToConnect([this](const NetworkCore::ConnectionData& data) { ConnectInternet(data); });
        }
        Track(&Network::AnalyticsTracker::OnSelectConnectionType, NetworkCore::NetworkConnectionType::Internet);
        ConnectionTypeStep("Internet");
        TabTitleStep(MenuType::Internet);
        break;
    // Bluetooth has no connect button to wait for, so no callback is handed over. ConnectBluetooth
    // follows the tab title and replaces it with WidgetView, then puts the menu back in Default.
    case MenuType::Bluetooth:
        Track(&Network::AnalyticsTracker::OnSelectConnectionType, NetworkCore::NetworkConnectionType::Bluetooth);
        ConnectionTypeStep("Bluetooth");
        TabTitleStep(MenuType::Bluetooth);
        // No Bluetooth permissions to ask for on this platform.
        ConnectBluetooth();
        break;
    default: break;
    }
}

void NetworkConnectionMenuController::CatchActionEvent(const Core::Signals::ActionCommandEventSignalData& data)
{
    // Only a connection-type command that comes while the menu is in Default counts; in any other
    // state the menu is already in use and stays where it is.
    if (data.CommandObject.CommandType != Parser::CommandType::SetConnectionType || CurrentType() != MenuType::Default) {
        return;
    }
    // Text that does not parse is treated like Default, and both open the Connections screen. A
    // value of "WiFi" names a real link type, so the menu stays in Default.
    const auto type = MerrowinLab::EnumUtils::TryParseNameOrNumber<NetworkCore::NetworkConnectionType>(data.CommandObject.Value);
    if (!type || *type == NetworkCore::NetworkConnectionType::Default) {
        // The user dropped the link by hand (the drawer's Disconnect): the Wi-Fi list must not
        // connect to the cached host again by itself as it does the first time it opens in a run.
        NetworkConnectionWifiMenuView::ForgoFirstConnect();
        // Comes after ForgoFirstConnect so that the choice is already made when the Connections
        // state is entered.
        SetState(MenuType::Connections);
    }
}

} // namespace PVA::GUI
