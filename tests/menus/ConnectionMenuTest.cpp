// The connection screen on the headless scene: its machine and the Wi-Fi list, with discovery
// answers handed in as the link hands them over and a manual clock.
#include "engine/device/FakeDevice.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/SceneHarness.h"
#include "toolkit/gui/selection/UiCheckbox.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "link/bluetooth/IBluetoothSerialPortFactory.h"
#include "menus/connection/NetworkConnectionConnectionsView.h"
#include "menus/connection/NetworkConnectionHostView.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "toolkit/theme/NetworkConnectionMenuUiSettings.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/NetworkConnectionMenuViewBuilder.h"
#include "menus/connection/NetworkConnectionWifiConnectPanelView.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "network/ActionCommandParser.h"
#include "network/SavedWifiInfo.h"
#include "engine/scene/Image.h"
#include "foundation/android/AndroidMetrics.h"
#include "network/events/NetworkEvents.h"
#include "network/events/NetworkHostAvailableEvent.h"
#include "support/TempPath.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <optional>

#include "menus/connection/NetworkConnectionInternetMenuView.h"
#include "toolkit/gui/input/UiInputField.h"
#include "engine/scene/input/KeyPress.h"

#include "engine/scene/text/Utf16.h"

#include <gtest/gtest.h>

namespace ConnectionMenuTest {
namespace {

using namespace std::chrono_literals;
using MenuType = PVA::Network::NetworkConnectionMenuStateType;
using UiState = PVA::GUI::InteractableComponentStateType;
namespace Signals = PVA::Core::Signals;
using Parser = PVA::Network::ActionCommandParser;

// Runs the connection screen from outside: host announcements and connection-type commands go in
// as events, clicks go straight to the controls, and time passes only through the harness steps.
// What the screen sends out is collected in three lists, for toasts, connection types and connect
// records, which the tests compare with what they expect. The controller moves the view between
// its states, while the Wi-Fi view keeps the host list, the search and the connect panel. The
// device and the tween manager are registered in static places, so the destructor has to take both
// back.
class ConnectionMenuTest : public ::testing::Test {
protected:
    ConnectionMenuTest()
    {
        PVA::Core::AndroidBridge::SetDevice(&device);
        // The state reset here belongs to the class and not to this fixture's view, so without the
        // call a test would start from whatever the previous one left.
        PVA::GUI::NetworkConnectionWifiMenuView::ResetFirstConnect();
        connections.ConnectionMenuItemHeight = 56;
        connections.WifiMenuItemHeight = 64;
        connections.WifiConnectPanelMinYPos = 160;
        title.WifiStatusSearching = "Searching";
        title.WifiStatusReady = "Ready";
        toasts = Signals::CreateToastEvent::SubscribeToken([this](const Signals::CreateToastEventSignalData& data) { toasted.push_back(data.ContextType); });
        // Other commands travel on the same event, so they are filtered by name. The list is then
        // the history of requested types in order, with the latest at the back.
        commands = Signals::ActionCommandEvent::SubscribeToken(
            [this](const Signals::ActionCommandEventSignalData& data) { if (data.CommandObject.Name == "set_network_connection_type") { types.push_back(data.CommandObject.Value); } });
        harness.Step();
    }
    ~ConnectionMenuTest() override
    {
        // Both static pointers are cleared in the body, before the members they point to are
        // destroyed.
        PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr);
        PVA::Core::AndroidBridge::SetDevice(nullptr);
    }

    // The end of the name carries the host's availability: "Studio#0" is free, "Office#1" is busy,
    // and a name with no mark is treated as busy. A repeated announcement counts as the same host,
    // not as a new row.
    static void Announce(const std::string& name, const std::string& address)
    {
        Pavox::Network::Proto::UdpMessage::ServerInfo host;
        host.set_name(name);
        host.set_address(address);
        PVA::Network::NetworkHostAvailableEvent::Invoke(host);
    }
    static void SetConnectionType(const std::string& value)
    {
        // Sent on the event the fixture itself listens to, so the command passes through its
        // listener as well as reaching the screen.
        Signals::ActionCommandEvent::Invoke(
            Signals::ActionCommandEventSignalData(Parser::CreateLocalCommandFromType(Parser::CommandType::SetConnectionType, value), nullptr, ""));
    }
    // The lookup result is dereferenced unchecked, so this relies on the builder having made the
    // Wi-Fi view.
    PVA::GUI::NetworkConnectionWifiMenuView& Wifi() { return *view.FindView<PVA::GUI::NetworkConnectionWifiMenuView>(); }
    std::string NameOf(std::size_t i)
    {
        // at() throws for an index past the list, so a missing row fails the test instead of
        // reading beyond the end.
        return Wifi().HostViews().at(i)->Owner().Find(PVA::GUI::NetworkConnectionHostView::NameLabelName)->GetComponent<PVA::GUI::UiLabel>()->GetText();
    }
    // The screen's Wi-Fi panel opened by the user (the row), with its connect handler caught here.
    void OpenWifi()
    {
        menu.SetState(MenuType::Connections);
        harness.Step();
        // The row is a toggle: a click on an open panel switches it off and empties the list.
        // Calling this helper twice in a test would therefore close the panel again.
        Wifi().RowButton.Get()->OnClick.Invoke();
        Wifi().SubscribeToConnect([this](const PVA::Network::ConnectionHostData& record) { connected.push_back(record); });
    }

    engine::FakeDevice device;
    PVA::GUI::NetworkConnectionMenuSettingsInstaller::OnboardingViewSettings onboarding;
    PVA::GUI::NetworkConnectionMenuSettingsInstaller::ConnectionsViewSettings connections;
    PVA::GUI::NetworkConnectionMenuSettingsInstaller::WifiConnectionTitleSettings title;
    // The builder is not passed this object, yet values set in the onboarding record are expected
    // in a screen built later. It has to outlive every build.
    PVA::GUI::NetworkConnectionMenuUiSettings settings{onboarding, connections, title};
    static void ClickCheckbox(PVA::GUI::NetworkConnectionWifiConnectPanelView& panel)
    {
        // An empty event is passed directly to the handler, so no pointer position or layout is
        // involved.
        engine::PointerEventData click;
        panel.Checkbox.Get()->OnPointerClick(click);
    }

    engine::SceneHarness harness;
    engine::TweenManager tweens{harness.GetScheduler()};
    // The kit's controls tween through the static factory from the moment the screen is built.
    bool tweensRegistered = (PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens), true);
    engine::PreferenceStore preferences{pva_test::UniqueTempPath("connection-menu-prefs.json")};
    // Only a reference is kept to what the builder made under the root canvas, so the harness,
    // tweens and preferences it is given must be declared above it.
    PVA::GUI::NetworkConnectionMenuView& view = PVA::GUI::NetworkConnectionMenuViewBuilder::Build(
        harness.RootCanvas(), {harness.GetScene(), harness.GetScheduler(), tweens, preferences, 10, "1.2.3", "127.0.0.1", 25565});
    PVA::GUI::NetworkConnectionMenuController menu{view};
    std::vector<PVA::Installers::ToastContextType> toasted;
    std::vector<std::string> types;
    std::vector<PVA::Network::ConnectionHostData> connected;
    // Declared last and so destroyed first, before the lists that their callbacks write to.
    engine::Subscription toasts, commands;
};

TEST_F(ConnectionMenuTest, OnlyAConnectionTypeOfDefaultOpensTheHiddenScreen)
{
    EXPECT_FALSE(view.Shown());
    // While the screen is hidden, a request for a concrete type must leave it hidden.
    SetConnectionType("WiFi");
    EXPECT_EQ(menu.CurrentType(), MenuType::Default);
    SetConnectionType("Default");
    EXPECT_EQ(menu.CurrentType(), MenuType::Connections);
    EXPECT_TRUE(view.Shown());
    EXPECT_EQ(types.back(), "Default") << "entering the screen drops any running connection";
    menu.SetState(MenuType::Onboarding);
    EXPECT_EQ(menu.CurrentType(), MenuType::Connections) << "onboarding goes straight on";
    EXPECT_EQ(view.VersionLabel.Get()->GetText(), "Version 1.2.3");
}

TEST_F(ConnectionMenuTest, TheWifiPanelOpensByItselfTenFramesAfterTheFirstShowing)
{
    menu.SetState(MenuType::Connections);
    // Nine frames are too few and eleven are enough, which brackets the opening at ten without
    // depending on the exact frame in which it is handled.
    harness.Step(9);
    EXPECT_EQ(Wifi().State(), UiState::Enabled);
    harness.Step(2);
    EXPECT_EQ(Wifi().State(), UiState::Active);
    EXPECT_EQ(types.back(), "WiFi");
    EXPECT_TRUE(Wifi().Searching());
    EXPECT_TRUE(toasted.empty()) << "the radio is on";
}

TEST_F(ConnectionMenuTest, FreeAndBusyHostsAreNamedWithoutTheirMarkAndOnlyFreeOnesSelect)
{
    OpenWifi();
    Announce("Studio#0", "127.0.0.5");
    Announce("Office#1", "127.0.0.6");
    Announce("Laptop", "127.0.0.7");
    // The fourth announcement repeats the first address, so three rows are expected from four
    // calls.
    Announce("Studio#0", "127.0.0.5");
    harness.Step();
    ASSERT_EQ(Wifi().HostViews().size(), 3u) << "a known address is not listed twice";
    EXPECT_EQ(NameOf(0), "Studio");
    EXPECT_EQ(NameOf(1), "Office");
    EXPECT_EQ(NameOf(2), "Laptop");
    // With no saved host, a free one is selected without a click.
    EXPECT_EQ(Wifi().HostViews()[0]->Radio(), UiState::Selected);
    // Covers both kinds of busy host, the one marked 1 and the one with no mark. The click goes to
    // the row's button, and the radio must stay disabled.
    for (std::size_t busy : {1u, 2u}) {
        auto* host = Wifi().HostViews()[busy];
        host->Owner().Find(PVA::GUI::NetworkConnectionHostView::RowName)->GetComponent<PVA::GUI::Button>()->OnClick.Invoke();
        EXPECT_EQ(host->Radio(), UiState::Disabled) << "a busy desktop cannot be picked";
    }
    EXPECT_FALSE(Wifi().Searching());
    EXPECT_EQ(Wifi().Title.Get()->GetText(), "Ready");
}

// Any host may answer the search: a name with tags is shown as written, never as a giant glyph.
TEST_F(ConnectionMenuTest, AHostsNameWithTagsIsShownAsWritten)
{
    OpenWifi();
    // The name ends in the free mark, which is cut off as usual; the tags before it must survive.
    Announce("<size=4000>W</size>#0", "127.0.0.8");
    harness.Step();
    ASSERT_EQ(Wifi().HostViews().size(), 1u);
    const auto* label = Wifi().HostViews()[0]->Owner().Find(PVA::GUI::NetworkConnectionHostView::NameLabelName)->GetComponent<PVA::GUI::UiLabel>();
    EXPECT_EQ(label->GetText(), "<size=4000>W</size>");
    EXPECT_FALSE(label->SupportRichText());
    // GetText returns the raw string even if tags were interpreted, so the parsed text is checked
    // too. It is held as UTF-16 and converted for the comparison.
    EXPECT_EQ(engine::Utf16::ToUtf8(label->Parsed().text), "<size=4000>W</size>") << "every character drawn at the label's own size";
}

TEST_F(ConnectionMenuTest, ASavedHostIsTheOnlyOnePreselected)
{
    Pavox::Network::Proto::UdpMessage::ServerInfo saved;
    saved.set_name("Office PC#0");
    saved.set_address("127.0.0.9");
    // Saved before the panel opens and the hosts announce themselves, so the record is already
    // there when the list is filled.
    PVA::Network::SavedWifiInfo::SetSavedWifiServerInfo(preferences, saved);
    OpenWifi();
    Announce("Studio#0", "127.0.0.5");
    Announce("Office PC#0", "127.0.0.9");
    harness.Step();
    // Studio is free and came first, so it would be selected if nothing were saved. A saved host
    // takes that preselection away from the others.
    EXPECT_EQ(Wifi().HostViews()[0]->Radio(), UiState::Enabled);
    EXPECT_EQ(Wifi().HostViews()[1]->Radio(), UiState::Selected);
}

TEST_F(ConnectionMenuTest, ConnectGivesTheTickedRecordAndANewHostUnticksTheBox)
{
    OpenWifi();
    Announce("Studio#0", "127.0.0.5");
    harness.Step(2);
    auto* panel = Wifi().ConnectPanel.Get();
    ClickCheckbox(*panel);
    ASSERT_TRUE(panel->AutoConnectTicked());
    // A second free host both moves the selection to itself and clears the tick, so consent given
    // for one desktop does not carry over to another.
    Announce("Other#0", "127.0.0.8");
    harness.Step(2);
    EXPECT_FALSE(panel->AutoConnectTicked()) << "the list update unticks the box";
    // Ticked again because the update cleared it; otherwise the record below would carry
    // AutoConnect as false.
    ClickCheckbox(*panel);
    panel->ConnectClick.Get()->OnClick.Invoke();
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected[0].Address, "127.0.0.8") << "the last free host to appear is the selected one";
    // The record keeps the name as announced, mark included, although the list shows it without
    // the mark.
    EXPECT_EQ(connected[0].HostName, "Other#0");
    EXPECT_TRUE(connected[0].AutoConnect);
    EXPECT_EQ(connected[0].ConnectionType, NetworkCore::NetworkConnectionType::WiFi);
}

TEST_F(ConnectionMenuTest, ASilentHostLeavesWithinThreeToSixSecondsAndTheSpinnerReturns)
{
    OpenWifi();
    Announce("Studio#0", "127.0.0.5");
    Announce("Office#0", "127.0.0.6");
    for (int second = 0; second < 10; ++second) {
        // Ten steps of 100 ms make one second, after which only Studio is announced again. Office
        // stays silent for the ten seconds and has to be gone when the loop ends.
        harness.Step(10, 100ms);
        Announce("Studio#0", "127.0.0.5");
    }
    ASSERT_EQ(Wifi().HostViews().size(), 1u);
    EXPECT_EQ(Wifi().HostViews()[0]->Model()->address(), "127.0.0.5") << "announced every second, it stays";
    EXPECT_FALSE(Wifi().Searching());
    // Silent from now: gone at the first check more than 3 s on, at most 6 s.
    harness.Step(30, 100ms);
    // Thirty steps are 3.0 s since the last announcement, which is not yet more than the limit, so
    // the host must still be listed.
    EXPECT_EQ(Wifi().HostViews().size(), 1u);
    // Brings the silence to 6.1 s, just past the latest moment at which the host may be dropped.
    harness.Step(31, 100ms);
    EXPECT_TRUE(Wifi().HostViews().empty());
    EXPECT_TRUE(Wifi().Searching()) << "a drop brings the spinner back until the next answer";
}

TEST_F(ConnectionMenuTest, NoAnswerShowsTheNotConnectedPanelAndSwitchingOffEmptiesTheList)
{
    OpenWifi();
    // The panel's own opening ten frames after the screen restarts the time-out once.
    harness.Step(95, 100ms);
    // Checked at 9.5 s, when the panel must still be hidden, and again at 11.5 s, when it must be
    // showing. The gap leaves room for the restart of the time-out.
    EXPECT_FALSE(Wifi().NotConnectedShown());
    harness.Step(20, 100ms);
    EXPECT_TRUE(Wifi().NotConnectedShown()) << "after the search time-out";
    EXPECT_FALSE(Wifi().Searching());
    Announce("Studio#0", "127.0.0.5");
    // A late answer takes the panel away at once, with no frame in between.
    EXPECT_FALSE(Wifi().NotConnectedShown());
    // The second click on the row since OpenWifi, so it switches the panel off; the one further
    // down switches it on again.
    Wifi().RowButton.Get()->OnClick.Invoke();
    EXPECT_EQ(types.back(), "Default") << "the panel switched off drops the type";
    EXPECT_TRUE(Wifi().HostViews().empty());
    Wifi().RowButton.Get()->OnClick.Invoke();
    EXPECT_TRUE(Wifi().HostViews().empty()) << "on again, it starts empty";
}

TEST_F(ConnectionMenuTest, TheRadioOffShowsTheEnableWifiToastAndDisablesTheList)
{
    // Switched off before the panel opens, because the toast is expected from the opening itself.
    device.wifiEnabled = false;
    OpenWifi();
    EXPECT_EQ(toasted, std::vector{PVA::Installers::ToastContextType::EnableWifi});
    Announce("Studio#0", "127.0.0.5");
    harness.Step(2);
    // The host is marked free, so the disabled radio comes from the switched-off Wi-Fi alone.
    EXPECT_EQ(Wifi().HostViews()[0]->Radio(), UiState::Disabled);
    EXPECT_EQ(Wifi().ConnectPanel.Get()->State(), UiState::Disabled);
}


TEST_F(ConnectionMenuTest, TheOnboardingTextsTakeTheirAuthoredLook)
{
    // Font sizes are multiplied by the density and the text scale: 20 x 2 x 1.5 = 60 for the title
    // and 14 x 2 x 1.5 = 42 for the message.
    PVA::Core::AndroidMetrics::SetDensity(2.0f);
    PVA::GUI::ThemeRules::SetTextScaleSource([] { return 1.5f; });
    onboarding.BackgroundColor = {0.1f, 0.1f, 0.12f, 1};
    onboarding.TitleText = "Connect";
    onboarding.TitleLabelFontSize = 20;
    onboarding.TitleLabelColorSettings = {{UiState::Enabled, true, {0.9f, 0.9f, 0.9f, 1}, false, {}}};
    onboarding.MessageText = "Start the desktop app";
    onboarding.MessageLabelFontSize = 14;
    onboarding.MessageLabelColorSettings = {{UiState::Enabled, true, {0.7f, 0.7f, 0.7f, 1}, false, {}}};
    // A second screen is needed because the fixture's own was built before these settings were
    // written.
    auto& authored = PVA::GUI::NetworkConnectionMenuViewBuilder::Build(
        harness.RootCanvas(), {harness.GetScene(), harness.GetScheduler(), tweens, preferences, 10, "1.2.3", "127.0.0.1", 25565});
    // Density and text scale are static, so they are put back right after the build, ahead of any
    // check. The sizes were worked out during the build and keep their values.
    PVA::Core::AndroidMetrics::Reset();
    PVA::GUI::ThemeRules::SetTextScaleSource(nullptr);

    auto& panel = *authored.Panel.Get();
    EXPECT_EQ(panel.GetComponent<engine::Image>()->GetColor(), onboarding.BackgroundColor);
    const auto* titleLabel = panel.Find("Title")->GetComponent<PVA::GUI::UiLabel>();
    EXPECT_EQ(titleLabel->GetText(), "Connect");
    EXPECT_EQ(titleLabel->FontSize(), 60);
    EXPECT_EQ(titleLabel->GetColor(), (engine::Color{0.9f, 0.9f, 0.9f, 1}));
    const auto* messageLabel = panel.Find("Message")->GetComponent<PVA::GUI::UiLabel>();
    EXPECT_EQ(messageLabel->GetText(), "Start the desktop app");
    EXPECT_EQ(messageLabel->FontSize(), 42);
    EXPECT_EQ(messageLabel->GetColor(), (engine::Color{0.7f, 0.7f, 0.7f, 1}));
}

// The code boxes are the kit's input fields: a typed digit stays in its box and the keyboard moves
// on to the first empty one; letters do not enter; a full code lets the keyboard go.
TEST_F(ConnectionMenuTest, TypingTheCodeMovesTheFocusFromBoxToBoxUntilItIsFull)
{
    menu.SetState(MenuType::Connections);
    harness.Step();
    auto& internet = *view.FindView<PVA::GUI::NetworkConnectionInternetMenuView>();
    internet.RowButton.Get()->OnClick.Invoke();
    harness.Step();
    // Asserted rather than expected, because the code below indexes boxes 0 to 5.
    ASSERT_EQ(internet.CodeInputs.size(), 6u);
    const auto field = [&](std::size_t i) { return internet.CodeInputs[i].Get(); };
    // The key goes directly to the box named, focused or not, so the focus checks show what the
    // view did and not where the test typed.
    const auto type = [&](std::size_t i, const std::string& text) {
        field(i)->ProcessKey({engine::KeyPress::Key::Text, text});
        harness.Step();
    };
    // Only the first box is activated by hand; every later change of focus has to come from the
    // view.
    field(0)->ActivateInputField();
    type(0, "7");
    EXPECT_EQ(field(0)->Text(), "7");
    EXPECT_EQ(internet.Focused(), std::optional<std::size_t>(1));
    EXPECT_TRUE(field(1)->IsFocused()) << "the next box takes the keyboard";
    EXPECT_FALSE(field(0)->IsFocused());
    type(1, "a");
    EXPECT_EQ(field(1)->Text(), "") << "a code holds digits only";
    EXPECT_FALSE(internet.ConnectClick.Get()->Interactable);
    // Starts again at box 1, which refused the letter and is still empty. Each box gets its own
    // index as a digit, so after the 7 the code reads 712345.
    for (std::size_t i = 1; i < 6; ++i) {
        type(i, std::to_string(i));
    }
    EXPECT_EQ(internet.GetInputCode(), "712345");
    // An empty optional means that no box is waiting for a digit.
    EXPECT_FALSE(internet.Focused());
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(field(i)->IsFocused()) << i;
    }
    EXPECT_TRUE(internet.ConnectClick.Get()->Interactable) << "a full code can connect";
}

} // namespace

// Stands in for the Bluetooth port factory during its own lifetime: the constructor makes it the
// current one and the destructor leaves none. Two must not overlap, as the first to go would
// unregister the other.
class FakeBluetoothPorts final : public NetworkCore::IBluetoothSerialPortFactory {
public:
    explicit FakeBluetoothPorts(bool adapter) : adapter_(adapter) { SetCurrent(this); }
    ~FakeBluetoothPorts() override { SetCurrent(nullptr); }
    // No port is ever made; the test looks only at how the screen chooses a connection type from
    // HasAdapter.
    std::unique_ptr<NetworkCore::IBluetoothSerialPort> Create() override { return nullptr; }
    bool HasAdapter() const override { return adapter_; }

private:
    bool adapter_;
};

TEST_F(ConnectionMenuTest, BluetoothWithoutAnAdapterSaysSoAndStaysOnWifi)
{
    struct Case {
        const char* name;
        std::optional<bool> adapter;  // no factory at all when empty
        bool available;
    };
    for (const Case c : {Case{"no Bluetooth support", std::nullopt, false}, Case{"no adapter", false, false}, Case{"an adapter", true, true}}) {
        SCOPED_TRACE(c.name);
        // Lives for one round of the loop, so each case starts with no factory registered and the
        // first case never has one.
        std::optional<FakeBluetoothPorts> ports;
        if (c.adapter) {
            ports.emplace(*c.adapter);
        }
        // Every round returns to the connections state, since a successful pick closes the screen.
        menu.SetState(MenuType::Connections);
        harness.Step();
        // Entering the screen sends a type of its own, so both lists are emptied just before the
        // pick and hold only its results.
        toasted.clear();
        types.clear();
        view.FindView<PVA::GUI::NetworkConnectionConnectionsView>()->OnConnectionSelected(MenuType::Bluetooth, UiState::Active);
        if (c.available) {
            EXPECT_TRUE(toasted.empty());
            EXPECT_EQ(types, std::vector<std::string>{"Bluetooth"});
            EXPECT_EQ(menu.CurrentType(), MenuType::Default) << "the connection starts and the screen closes";
        } else {
            EXPECT_EQ(toasted, std::vector{PVA::Installers::ToastContextType::GeneralWarning});
            // The whole history is compared: the Bluetooth type must never have been sent, not
            // even before falling back to Wi-Fi.
            EXPECT_EQ(types, std::vector<std::string>{"WiFi"});
            EXPECT_EQ(Wifi().State(), UiState::Active);
            EXPECT_EQ(menu.CurrentType(), MenuType::Connections);
        }
    }
}

} // namespace ConnectionMenuTest
