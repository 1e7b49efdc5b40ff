#include "StubServer.h"
#include "network/NetworkClientFixture.h"
#include "support/SaveEncoderStack.h"
#include "support/TempPath.h"

#include "link/manager/NetworkManager.h"
#include "link/session/ProtobufProtocol.h"
#include "link/transport/LinkTestSupport.h"
#include "network/SavedWifiInfo.h"
#include "model/events/ControlEvents.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/NetworkControlActionInfoConstructor.h"
#include "presentation/PresentationHarness.h"
#include "runtime/services/ControlInputAttacher.h"
#include "support/ControlActionRoad.h"

#include <nlohmann/json.hpp>
#include "editor/saving/WidgetSaver.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "model/events/LayoutEvents.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Message = Pavox::Network::Proto::TcpMessage;
using PVA::Network::NetworkConnectionMenuStateType;

NetworkCore::ConnectionKeySettings StubKeys()
{
    std::ifstream file(std::string(PVW_STUB_DATA_DIR) + "/connection_keys.json");
    std::stringstream text;
    text << file.rdbuf();
    return NetworkCore::ConnectionKeySettings::FromJson(text.str());
}

// The app's network client against the stand-in desktop on loopback: it starts as the app does
// (a cached auto-connect host, then EnterApp) and runs on a manual clock.
class NetworkClientWithStubTest : public networktest::NetworkClientFixture {
protected:
    NetworkClientWithStubTest()
    {
        NetworkCore::NetworkManager::ResetSessionTokens();
        stubSettings.TcpPort = 0;
        stubSettings.DiscoveryPort = 0;
        stubSettings.RelayPort = 0;
        stubSettings.AnswerPort = chaintest::FreeUdpPort();
        stubSettings.Keys = StubKeys();
        stubSettings.LogPath = pva_test::UniqueTempPath("pvw-stub-requests.jsonl");
        StartStub();
        factory.Keys = stubSettings.Keys;
        // Rediscovery after a drop asks the stub on loopback.
        factory.Template.Discovery.ServerPort = stub->TcpPort();
        factory.Template.Discovery.RequestPort = stub->DiscoveryPort();
        factory.Template.Discovery.AnswerPort = stubSettings.AnswerPort;
        stubSettings.TcpPort = stub->TcpPort();  // a restart takes the same ports
        stubSettings.DiscoveryPort = stub->DiscoveryPort();
        CacheHost("127.0.0.1");
        Compose();
    }
    ~NetworkClientWithStubTest() override
    {
        Teardown();
        stub.reset();
    }

    void StartStub() { stub = std::make_unique<pvwstub::StubServer>(stubSettings); }

    // Runs frames until the condition holds; the clock moves by `step` per frame. Waits for
    // loopback traffic keep the clock still; a moving clock gives each frame a millisecond of real
    // time, so an answer on loopback is never outrun by the link's time limits.
    bool RunUntil(const std::function<bool()>& condition, engine::Duration step = engine::Duration::zero())
    {
        return chaintest::WaitUntil(
            [&] {
                if (step > engine::Duration::zero()) {
                    std::this_thread::sleep_for(1ms);
                }
                Frame(step);
                return condition();
            },
            30s);
    }
    bool RunUntilStatus(Status status, engine::Duration step = engine::Duration::zero())
    {
        return RunUntil([&] { return CurrentStatus() == status; }, step);
    }
    bool MenuAskedFor(NetworkConnectionMenuStateType state) const
    {
        return std::find(menu.states.begin(), menu.states.end(), state) != menu.states.end();
    }
    bool Toasted(const std::string& text) const
    {
        return std::find(toastTexts.begin(), toastTexts.end(), text) != toastTexts.end();
    }

    // One frame of a 60 Hz loop: loopback answers arrive well within the link's time limits.
    static constexpr engine::Duration Step = std::chrono::duration_cast<engine::Duration>(16ms);

    pvwstub::StubSettings stubSettings;
    std::unique_ptr<pvwstub::StubServer> stub;
};

TEST_F(NetworkClientWithStubTest, StartsConnectedToTheCachedHostAndPingsEverySecond)
{
    EnterApp();
    EXPECT_EQ(NetworkState(), StateType::AutoConnect);
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    EXPECT_EQ(NetworkState(), StateType::Connected);
    ASSERT_TRUE(stub->WaitForRequest(Message::ClientToServer_PingRequest, 1));
    for (int second = 0; second < 3; ++second) {
        Frame(1s);
    }
    EXPECT_TRUE(stub->WaitForRequest(Message::ClientToServer_PingRequest, 4));
    const auto saved = PVA::Network::SavedWifiInfo::GetSavedWifiInfo(preferences);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->address(), "127.0.0.1");
    EXPECT_EQ(preferences.GetString("NetworkType"), "WiFi");
    EXPECT_EQ(stub->CountOf(Message::ClientToServer_Authorization), 1u);
}

TEST_F(NetworkClientWithStubTest, AKilledDesktopThatComesBackIsReconnectedTo)
{
    EnterApp();
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    stub.reset();
    ASSERT_TRUE(RunUntil([&] { return NetworkState() == StateType::Reconnection; }));
    EXPECT_TRUE(Toasted(""));  // the Reconnecting context's own text, and no "Disconnected" toast yet
    StartStub();
    ASSERT_TRUE(RunUntilStatus(Status::Connected, Step));
    EXPECT_EQ(NetworkState(), StateType::Connected);
    EXPECT_GE(stub->CountOf(Message::ClientToServer_Authorization), 1u);
}

TEST_F(NetworkClientWithStubTest, ASilentDesktopIsLostThenReconnectedWhenItAnswersAgain)
{
    EnterApp();
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    stub->SetSilent(true);
    ASSERT_TRUE(RunUntilStatus(Status::NotConnected, Step));
    EXPECT_TRUE(Toasted("Connection lost"));
    EXPECT_EQ(NetworkState(), StateType::Reconnection);
    ASSERT_TRUE(RunUntil([&] { return stub->CountOf(Message::ClientToServer_Authorization) >= 2; }, Step));
    stub->SetSilent(false);
    ASSERT_TRUE(RunUntilStatus(Status::Connected, Step));
}

// A desktop that answers no request but its link's handshake and pings stays connected past the
// lost-link time-out: a connected desktop that never answers an edit, say.
TEST_F(NetworkClientWithStubTest, ADesktopSilentToRequestsButAnsweringPingsKeepsTheLink)
{
    EnterApp();
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    stub->SetSilent(true, pvwstub::StubServer::Keep::TheLink);
    const auto pings = stub->CountOf(Message::ClientToServer_PingRequest);
    const auto received = controller->Protocol()->Transport()->ReceivedBytes();
    // Twice the time-out, a ping a second.
    ASSERT_TRUE(RunUntil([&] { return stub->CountOf(Message::ClientToServer_PingRequest) >= pings + 10; }, Step));
    EXPECT_EQ(CurrentStatus(), Status::Connected);
    EXPECT_FALSE(Toasted("Connection lost"));
    EXPECT_GT(controller->Protocol()->Transport()->ReceivedBytes(), received) << "the pings are answered";
}

// A frame that takes longer than the lost-link time-out to arrive whole (a large layout over a
// slow link) is the desktop talking: its bytes keep the link. Silence without any bytes still
// loses it.
TEST_F(NetworkClientWithStubTest, AFrameStillArrivingKeepsTheLinkWhileSilenceStillLosesIt)
{
    std::size_t handled = 0;
    auto counting = PVA::Core::Signals::NetworkEvent::SubscribeToken([&](const PVA::Core::Signals::NetworkEventSignalData&) { ++handled; });
    EnterApp();
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    // The sample layout sent on connecting is in before the desktop falls silent.
    ASSERT_TRUE(RunUntil([&] { return handled > 0; }));
    stub->SetSilent(true);
    const auto received = [&] { return controller->Protocol()->Transport()->ReceivedBytes(); };

    Frames(3s);
    const auto before = received();
    Message pong;
    pong.set_request(Message::ServerToClient_PingResponse);
    pong.set_intvalue(7);
    stub->PushSplit(pong, 3);
    ASSERT_TRUE(RunUntil([&] { return received() > before; }));
    const std::size_t handledBefore = handled;
    Frames(3s);
    EXPECT_EQ(CurrentStatus(), Status::Connected) << "six seconds without a whole message, but a frame on its way for three";
    EXPECT_EQ(handled, handledBefore) << "the frame is not whole yet";

    stub->ReleaseHeld();
    ASSERT_TRUE(RunUntil([&] { return handled > handledBefore; }));
    Frames(4s);
    EXPECT_EQ(CurrentStatus(), Status::Connected);
    Frames(2s);
    // Lost: by now the app may already be trying the desktop's address again.
    EXPECT_NE(CurrentStatus(), Status::Connected) << "six seconds with no bytes at all";
}

TEST_F(NetworkClientWithStubTest, ADesktopThatStaysSilentEndsInTheConnectionsScreen)
{
    EnterApp();
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    stub->SetSilent(true);
    ASSERT_TRUE(RunUntilStatus(Status::NotConnected, Step));
    ASSERT_TRUE(RunUntil([&] { return MenuAskedFor(NetworkConnectionMenuStateType::Connections); }, Step));
    EXPECT_EQ(CurrentStatus(), Status::NotConnected);
    EXPECT_EQ(controller->Protocol(), nullptr);  // the connection is disposed
}

TEST_F(NetworkClientWithStubTest, AWrongAuthStateIsRefused)
{
    stub->SetRefuseHandshake(true);
    EnterApp();
    ASSERT_TRUE(RunUntil([&] { return MenuAskedFor(NetworkConnectionMenuStateType::Connections); }, 16ms));
    EXPECT_NE(CurrentStatus(), Status::Connected);
    EXPECT_NE(NetworkState(), StateType::Connected);
    EXPECT_EQ(stub->CountOf(Message::ClientToServer_PingRequest), 0u);
}

// A desktop that cuts every link before answering its handshake, for 25 s: the app keeps trying
// with waits that grow, not in a storm, and once the desktop answers again the app is connected
// within the longest wait (or, had the retries run out, shows the connection screen).
TEST_F(NetworkClientWithStubTest, ADesktopThatCutsLinksBeforeReadyFor25sIsReachedAgainWithinTheBackOff)
{
    stub->SetCutHandshake(true);
    EnterApp();
    const auto healthyAt = clock.Now() + 25s;
    ASSERT_TRUE(RunUntil([&] { return clock.Now() >= healthyAt; }, Step));
    const auto tries = stub->CountOf(Message::ClientToServer_Authorization);
    EXPECT_GE(tries, 3u) << "the app went on trying";
    EXPECT_LE(tries, 15u) << "each try waited for the one before";
    EXPECT_NE(CurrentStatus(), Status::Connected);
    stub->SetCutHandshake(false);
    ASSERT_TRUE(RunUntil([&] { return CurrentStatus() == Status::Connected || MenuAskedFor(NetworkConnectionMenuStateType::Connections); }, Step));
    EXPECT_EQ(CurrentStatus(), Status::Connected);
    EXPECT_LE(clock.Now() - healthyAt, engine::Duration(NetworkCore::ProtobufProtocol::MaxReconnectDelay + 1s));
}

// The app status can say "down" while a new link is already up (before its Ready is acted on):
// what arrives over that link is handled, not dropped.
TEST_F(NetworkClientWithStubTest, AMessageOnALiveLinkIsHandledWhateverTheAppStatusSays)
{
    EnterApp();
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    network->Dispose();  // the state machine stops following, so the status below moves nothing else
    std::vector<NetworkCore::EServerCallbackInfoType> handled;
    const auto subscription = PVA::Core::Signals::NetworkEvent::SubscribeToken([&](const PVA::Core::Signals::NetworkEventSignalData& data) {
        if (const auto* info = data.Data.Get<std::shared_ptr<const NetworkCore::ServerCallbackInfo>>()) {
            handled.push_back((*info)->ServerCallbackInfoType());
        }
    });
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::NotConnected);
    Message push;
    push.set_request(Message::ServerToClient_WindowOpaqueLevelSet);
    push.set_uintvalue(3);
    stub->Push(push);
    ASSERT_TRUE(RunUntil([&] {
        return std::count(handled.begin(), handled.end(), NetworkCore::EServerCallbackInfoType::EServerCallbackInfoType_WindowOpaqueLevel) == 1;
    }));
}

// Tearing the client down at each stage joins every link thread (run under ThreadSanitizer).
TEST_F(NetworkClientWithStubTest, QuittingMidConnectAndMidReconnectIsClean)
{
    EnterApp();
    Teardown();
    EXPECT_EQ(PVA::Network::NetworkController::Instance(), nullptr);
    Compose();
    EnterApp();
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    stub->DropLinks();
    ASSERT_TRUE(RunUntil([&] { return NetworkState() == StateType::Reconnection; }));
    Teardown();
    EXPECT_EQ(PVA::Network::NetworkConnectionController::Instance(), nullptr);
}

} // namespace

namespace {

TEST_F(NetworkClientWithStubTest, ATapBuiltEventInfoReachesTheDesktopAsAnEventSet)
{
    using namespace PVA::Core::Models;
    using Constructor = PVA::Network::NetworkControlActionInfoConstructor;
    Constructor::Lookups lookups;
    lookups.GetPropertyData = [](const Constructor::ControlPtr&, const IAttribute&) {
        return std::optional<Constructor::PropertyData>(Constructor::PropertyData{"cp-tap", "Action.Tap"});
    };
    Constructor constructor(std::move(lookups));
    controller->ListenToControlActions(constructor);
    EnterApp();
    ASSERT_TRUE(RunUntilStatus(Status::Connected));

    auto orphan = WidgetTest::NewTyped("orphan", ControlType::Button);
    PVA::Core::Signals::ControlActionEvent::Invoke(PVA::Core::Signals::ControlActionEventSignalData(orphan, ActionType::Tap, {}));

    auto layout = std::make_shared<ApplicationLayoutModel>();
    layout->SetUid("layout-1");
    auto widget = WidgetTest::NewWidget("widget-1");
    widget->SetParent(layout);
    layout->AddChild(widget);
    auto button = WidgetTest::NewTyped("btn-1", ControlType::Button);
    button->SetParentWidget(widget);
    button->SetParent(widget);
    widget->AddChild(button);
    const auto action = WidgetTest::AddAttribute(button, PropertyType::Action, AttributeType::Action, DynamicValue());
    action->SetValue(std::make_shared<ActionAttributeValue>(ActionType::Tap, DynamicValue(std::string("lights-on"))), false);
    PVA::Core::Signals::ControlActionEvent::Invoke(PVA::Core::Signals::ControlActionEventSignalData(button, ActionType::Tap, {}));

    ASSERT_TRUE(stub->WaitForRequest(Message::ClientToServer_EventSet, 1));
    std::string json;
    for (const auto& request : stub->Requests()) {
        if (request.Request == Message::ClientToServer_EventSet) {
            json = request.Json;
        }
    }
    EXPECT_EQ(stub->CountOf(Message::ClientToServer_EventSet), 1u) << "the control outside any layout is not sent";
    for (const char* field : {"\"Request\":31", "\"Type\":1", "\"Action\":8", "\"LayoutType\":1", "layout-1", "widget-1", "btn-1", "Button", "cp-tap", "Action.Tap", "lights-on", "\"text\""}) {
        EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
    }
}

} // namespace

namespace {

using namespace PVA::Core::Models;

// The fixture layout drawn on a headless scene with every cell sized, each control with its input
// trigger, and the network client sending what the controls do to the stand-in desktop. The
// pointer lands where the scene drew the control, as a finger would.
class TapsOnTheDrawnLayoutWithStubTest : public NetworkClientWithStubTest {
protected:
    TapsOnTheDrawnLayoutWithStubTest()
    {
        harness.controlFacades.SetInputAttacher([this](PVA::GUI::ControlFacade& facade) { return attacher.Attach(facade); });
        layout = harness.Load("presentation-layout.json");
        harness.Render(layout);
        controller->ListenToControlActions(constructor);
        counting = constructor.AddOnEventInfoConstructed([this](const NetworkCore::EventInfo&) { ++constructed; });
        EnterApp();
    }

    // Both loops one frame further: the scene's (input, triggers, holds) and the network client's.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            harness.scene.Step();
            Frame(engine::SceneHarness::kFrame);
        }
    }
    engine::Vector2 Centre(const std::string& name) const { return ControlActionRoad::CentreOf(harness, name); }
    std::shared_ptr<ControlModel> Model(const std::string& name) const { return ControlActionRoad::ModelOf(harness, name); }

    // The events of every request 31 the desktop logged, in order.
    std::vector<nlohmann::json> SentEvents() const
    {
        std::vector<nlohmann::json> params;
        for (const auto& request : stub->Requests()) {
            if (request.Request == Message::ClientToServer_EventSet) {
                params.push_back(nlohmann::json::parse(request.Json).at("Event"));
            }
        }
        return params;
    }
    // Waits until the desktop has logged `count` requests 31 in all.
    bool WaitForEvents(std::size_t count) { return stub->WaitForRequest(Message::ClientToServer_EventSet, count); }

    PresentationTest::PresentationHarness harness;
    PVA::GUI::Services::ControlInputAttacher attacher{harness.scene.GetScheduler(), ControlActionRoad::TriggerSettings(harness)};
    PVA::Network::NetworkControlActionInfoConstructor constructor{ControlActionRoad::Lookups()};
    std::shared_ptr<LayoutModel> layout;
    std::size_t constructed = 0;  // the requests the app handed to its link
    engine::Subscription counting;
};

TEST_F(TapsOnTheDrawnLayoutWithStubTest, ATapAtTheDrawnButtonsCentreReachesTheDesktopAsASingleTap)
{
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    ControlActionRoad::AddAction(Model("Button_h-lights"), ActionType::Tap, "lights-on");
    harness.scene.Tap(Centre("Button_h-lights"));
    Frames(1);
    ASSERT_TRUE(WaitForEvents(1));
    const auto events = SentEvents();
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.value("Type", 0), 1);            // a layout event
    EXPECT_EQ(event.value("Action", 0), 8);          // a single tap on a control
    EXPECT_EQ(event.value("LayoutType", 0), 1);      // the application layout
    EXPECT_EQ(event.value("LayoutUId", ""), "p1l2a3y4");
    const auto& param = event.at("ControlParam");
    EXPECT_EQ(param.value("LayoutUId", ""), "p1l2a3y4");
    EXPECT_EQ(param.value("WidgetUId", ""), "w-home");
    EXPECT_EQ(param.value("ControlUId", ""), "h-lights");
    EXPECT_EQ(param.value("ControlType", ""), "Button");
    EXPECT_EQ(param.value("ControlParamUId", ""), "cp-Tap");
    EXPECT_EQ(param.value("ParamName", ""), "Action.Tap");
    EXPECT_EQ(param.value("ParamValue", ""), "lights-on");
    EXPECT_EQ(param.value("ParamType", ""), "text");
}

TEST_F(TapsOnTheDrawnLayoutWithStubTest, ACheckboxSendsOneThenZeroALongTapOnlyItselfAndADragNothing)
{
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    const auto box = Model("Checkbox_h-lock");
    WidgetTest::AddAttribute(box, PropertyType::State, AttributeType::Selected, DynamicValue(false));
    ControlActionRoad::AddAction(box, ActionType::Tap, "x");
    harness.scene.Tap(Centre("Checkbox_h-lock"));
    harness.scene.Tap(Centre("Checkbox_h-lock"));
    Frames(1);
    ASSERT_TRUE(WaitForEvents(2));

    const auto lights = Centre("Button_h-lights");
    ControlActionRoad::AddAction(Model("Button_h-lights"), ActionType::Tap, "tap");
    ControlActionRoad::AddAction(Model("Button_h-lights"), ActionType::LongTap, "long");
    harness.scene.PointerDown(lights);
    Frames(40);
    harness.scene.PointerUp(lights);
    Frames(1);
    ASSERT_TRUE(WaitForEvents(3));
    harness.scene.Drag(lights, lights + engine::Vector2{0, 120});
    Frames(5);
    ControlActionRoad::AddAction(Model("Button_h-music"), ActionType::Tap, "end-marker");
    harness.scene.Tap(Centre("Button_h-music"));
    Frames(1);
    ASSERT_TRUE(WaitForEvents(4));

    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& event : SentEvents()) {
        seen.emplace_back(event.at("ControlParam").value("ControlParamUId", ""), event.at("ControlParam").value("ParamValue", ""));
    }
    const std::vector<std::pair<std::string, std::string>> expected{
        {"gw-lock", "1"}, {"gw-lock", "0"}, {"cp-LongTap", "long"}, {"cp-Tap", "end-marker"}};
    EXPECT_EQ(seen, expected) << "the long press sends no tap, the drag sends nothing";
}

TEST_F(TapsOnTheDrawnLayoutWithStubTest, ATwoSecondHoldSendsItsHoldsAtMostOncePerFrame)
{
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    ControlActionRoad::AddAction(Model("Button_h-music"), ActionType::Hold, "volume-up");
    const auto music = Centre("Button_h-music");
    harness.scene.PointerDown(music);
    constexpr int TwoSeconds = 120;
    Frames(TwoSeconds);
    harness.scene.PointerUp(music);
    Frames(1);
    ASSERT_TRUE(WaitForEvents(constructed));
    std::size_t holds = 0;
    for (const auto& event : SentEvents()) {
        const auto& param = event.at("ControlParam");
        if (param.value("ControlParamUId", "") == "cp-Hold") {
            ++holds;
            EXPECT_EQ(param.value("ParamValue", ""), "volume-up");
        }
    }
    // Every 50 ms for the first half second, faster after, never more than one a frame.
    EXPECT_GE(holds, 60u);
    EXPECT_LE(holds, static_cast<std::size_t>(TwoSeconds + 2));
}

// A widget save over loopback: the saver encodes the widget as the record a save sends, the
// stand-in desktop logs it as request 9, and its answer settles the wait.
class WidgetSaveWithStubTest : public NetworkClientWithStubTest {
protected:
    WidgetSaveWithStubTest()
    {
        using namespace PVA::Core::Models;
        const PVA::User::UserPrivilegeService privileges;
        account.Privileges.SetGlobalPrivilege(privileges.GetPrivilegeUid(PVA::User::UserPrivilegeType::ModifyWidget));
        layout->SetUid("layout-1");
        widget->SetParent(layout);
        layout->AddChild(widget);
        button->SetParentWidget(widget);
        button->SetParent(panel);
        panel->AddChild(button);
        button->Move({3, 2});
    }
    static Message SaveAnswer(bool result, const std::string& info)
    {
        Message answer;
        answer.set_request(Message::ServerToClient_EventSet);
        auto* event = answer.mutable_event();
        event->set_type(Message::LayoutEvent);
        event->set_action(Message::LayoutSave);
        event->set_layouttype(Message::LayoutApplication);
        event->set_layoutuid("layout-1");
        event->set_widgetuid(result ? "widget-saved" : "");
        event->set_info(info);
        event->set_result(result);
        return answer;
    }
    std::string SentJson() const
    {
        for (const auto& request : stub->Requests()) {
            if (request.Request == Message::ClientToServer_LayoutSet) {
                return request.Json;
            }
        }
        return {};
    }
    void Save() { PVA::Core::Signals::SaveLayoutEvent::Invoke({layout, widget}); }

    PVA::User::UserAccountData account{nullptr, {}};
    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::ControlMacrotypeManager catalogue{distributor, ""};
    pva_test::SaveEncoderStack saving{catalogue};
    PVA::Core::Controllers::WidgetSaver widgetSaver{*controller, saving.encoder, saving.validator};
    std::shared_ptr<PVA::Core::Models::ApplicationLayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("widget-1");
    std::shared_ptr<PVA::Core::Models::ControlModel> panel = WidgetTest::AddMainPanel(widget, "panel-1");
    std::shared_ptr<PVA::Core::Models::ControlModel> button = WidgetTest::NewTyped("btn-1", PVA::Core::Models::ControlType::Button);
};

TEST_F(WidgetSaveWithStubTest, TheSavedWidgetArrivesAsALayoutRecordAndTheAnswerEndsTheWait)
{
    EnterApp();
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    Save();
    ASSERT_TRUE(stub->WaitForRequest(Message::ClientToServer_LayoutSet, 1));
    const auto json = SentJson();
    for (const char* field : {"\"Request\":9", "layout-1", "widget-1", "panel-1", "btn-1"}) {
        EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
    }
    EXPECT_TRUE(controller->AwaitsPvwResponse("layout-1"));

    stub->Push(SaveAnswer(true, ""));
    ASSERT_TRUE(RunUntil([&] { return controller->QueuedMessages() == 0 && stub->CountOf(Message::ClientToServer_LayoutSet) == 1; }));
    EXPECT_TRUE(controller->AwaitsPvwResponse("layout-1")) << "a confirmed save waits for the layout the desktop sends next";
}

TEST_F(WidgetSaveWithStubTest, ARefusedSaveIsToldAndEndsTheWait)
{
    EnterApp();
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    Save();
    ASSERT_TRUE(stub->WaitForRequest(Message::ClientToServer_LayoutSet, 1));
    stub->Push(SaveAnswer(false, "widget locked by another user"));
    ASSERT_TRUE(RunUntil([&] { return Toasted("widget locked by another user"); }));
    EXPECT_FALSE(controller->AwaitsPvwResponse("layout-1"));
}

TEST_F(WidgetSaveWithStubTest, WithoutTheRightToModifyNothingIsSent)
{
    account.Privileges.ClearGlobal();
    EnterApp();
    ASSERT_TRUE(RunUntilStatus(Status::Connected));
    Save();
    // A ping after the save proves the link carried everything sent before it.
    const auto pings = stub->CountOf(Message::ClientToServer_PingRequest);
    Frame(std::chrono::seconds(1));
    ASSERT_TRUE(stub->WaitForRequest(Message::ClientToServer_PingRequest, pings + 1));
    EXPECT_EQ(stub->CountOf(Message::ClientToServer_LayoutSet), 0u);
    EXPECT_FALSE(controller->AwaitsPvwResponse("layout-1"));
}

} // namespace
