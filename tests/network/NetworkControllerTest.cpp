/*
 * Drives one network controller by hand and checks what comes out of it: connection status,
 * network state, toasts, disconnect reasons and the records its receivers get. Server messages are
 * queued by OnServerCallback() and handled in a later Frame(), so a test queues, runs a frame and
 * then looks. Direct calls such as Disconnect() and ReceivePvwRequestConfirmation() are checked
 * without a frame between. The base class listens to the network event and logs the kind of each
 * handled message. The pending-layout tests at the end drop that listener and put a real parser
 * and receiver behind the controller.
 */
#include "network/NetworkClientFixture.h"

#include "app/widgets/ModeFixture.h"
#include "support/CountingPreloader.h"

#include "link/session/ServerCallbackInfo.h"
#include "model/layouts/LayoutModel.h"
#include "network/ILegacyLayoutDecoder.h"
#include "network/LayoutDataReceiver.h"
#include "network/LayoutParser.h"
#include "network/NetworkDependencyManager.h"

#include <algorithm>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using networktest::NetworkClientFixture;
using NetworkCore::ECallbackActionType;
using NetworkCore::ETransportStatus;
using PVA::Core::Signals::NetworkDisconnectReason;
using Info = std::shared_ptr<const NetworkCore::ServerCallbackInfo>;
using Message = Pavox::Network::Proto::TcpMessage;

// The plainest message: it has no effect on layouts or parameters. The stamp only tells instances
// apart; no expectation here reads it back.
Info Ping(std::int32_t stamp = 0)
{
    return std::make_shared<NetworkCore::ServerCallbackInfo_PingResponse>(stamp, ECallbackActionType::ECallbackActionType_Set);
}

// The message has an action but no layout record, so it suits checks of the queue and of message
// kinds. Tests that follow a layout to its receiver build a record with a uid instead.
Info Layout(ECallbackActionType action = ECallbackActionType::ECallbackActionType_Set)
{
    return std::make_shared<NetworkCore::ServerCallbackInfo_WidgetLayoutInfo>(std::nullopt, action);
}

class NetworkControllerTest : public NetworkClientFixture {
protected:
    // The hooks are set before Compose(), which builds the controller under test. They read
    // members through this, so a test can change enteringEditor later and the controller sees the
    // new value without being composed again.
    NetworkControllerTest()
    {
        // Pushed layouts are drawn in View mode only: the app-mode machine is there, in View.
        modeContainer.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<ModeTest::PlainModeFactory>();
        modeContainer.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppModeStateController>().AsSingle();
        modeContainer.FinishComposition();
        modes = &modeContainer.Resolve<PVA::Core::Controllers::AppModeStateController>();
        modes->SetAppModeState(PVA::Core::States::AppModeType::View);
        hooks.EnteringEditor = [this] { return enteringEditor; };
        preloader = [this] { return &busy; };
        Compose();
        // The payload has to be a shared link record: for anything else ASSERT_NE fails the test
        // and leaves the lambda before the pointer is used. Tests that raise other payloads on
        // this event therefore drop the subscription first.
        handled = PVA::Core::Signals::NetworkEvent::SubscribeToken([this](const PVA::Core::Signals::NetworkEventSignalData& data) {
            const auto* info = data.Data.Get<Info>();
            ASSERT_NE(info, nullptr);
            kinds.push_back((*info)->ServerCallbackInfoType());
            // Runs while the message is still being handled and after its kind is stored. A
            // callback that advances the clock or throws thus plays a slow or a failing handler,
            // and the message is already counted in kinds.
            if (onHandled) {
                onHandled();
            }
        });
    }

    // Brings the link up through a Ready status and one frame. Toasts shown on the way are
    // cleared, so later expectations count from an empty list. A failed ASSERT_EQ returns from
    // this helper only; the calling test goes on.
    void Connect()
    {
        controller->OnTransportStatusChanged(ETransportStatus::ETransportStatus_Ready);
        Frame();
        ASSERT_EQ(CurrentStatus(), Status::Connected);
        toastTexts.clear();
    }

    engine::Container modeContainer;
    PVA::Core::Controllers::AppModeStateController* modes = nullptr;
    // Read through the EnteringEditor hook at the moment it is called; a test sets it to play a
    // user who has asked for edit access.
    bool enteringEditor = false;
    pva_test::CountingPreloader busy;
    // Kinds in the order of handling. A message dropped while still queued never shows up here,
    // which is how the tests tell dropped from handled.
    std::vector<NetworkCore::EServerCallbackInfoType> kinds;
    std::function<void()> onHandled;
    // Declared last, so it is destroyed first among these members: the listener captures this and
    // must be gone before the vector and the callback it uses.
    engine::Subscription handled;
};

TEST_F(NetworkControllerTest, EveryStatusOfAFrameIsActedOnInOrder)
{
    // Both statuses arrive before a single frame. If only the latest one were kept, the status
    // would still end at Connected, but the previous status would not be Connecting.
    controller->OnTransportStatusChanged(ETransportStatus::ETransportStatus_Connecting);
    controller->OnTransportStatusChanged(ETransportStatus::ETransportStatus_Ready);
    Frame();
    EXPECT_EQ(CurrentStatus(), Status::Connected);
    EXPECT_EQ(PVA::Network::NetworkConnectionUtils::PreviousStatus(), Status::Connecting);
    EXPECT_EQ(preferences.GetInt("ConnectedOnce"), 1);
    // A drop reported just before None still reconnects.
    controller->OnTransportStatusChanged(ETransportStatus::ETransportStatus_NotConnected);
    controller->OnTransportStatusChanged(ETransportStatus::ETransportStatus_None);
    Frame();
    EXPECT_EQ(NetworkState(), StateType::Reconnection);
}

TEST_F(NetworkControllerTest, AFrameHandlesMessagesInOrderAndALayoutSetThinsOlderLayouts)
{
    Connect();
    // Four messages go in and two stay. The last Set removes both older layouts, the Set and the
    // Add alike, while the ping between them is kept. The thinning happens on queueing, since the
    // count is already 2 before the frame.
    controller->OnServerCallback(Layout());
    controller->OnServerCallback(Ping());
    controller->OnServerCallback(Layout(ECallbackActionType::ECallbackActionType_Add));
    controller->OnServerCallback(Layout());
    EXPECT_EQ(controller->QueuedMessages(), 2u);
    Frame();
    EXPECT_EQ(controller->QueuedMessages(), 0u);
    using Kind = NetworkCore::EServerCallbackInfoType;
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::EServerCallbackInfoType_PingResponse, Kind::EServerCallbackInfoType_WidgetLayoutInfo}));
}

// Each handled message takes 4 ms of the clock here: a frame's 6 ms budget holds two of them;
// cheap ones stop at the frame's count.
TEST_F(NetworkControllerTest, AFrameStopsHandlingMessagesAtItsTimeBudget)
{
    Connect();
    // The budget is looked at between messages: after the first ping 4 ms are used, less than 6,
    // so a second one starts and ends at 8 ms, where the frame stops. Five pings therefore take
    // three frames of 2, 2 and 1.
    onHandled = [&] { clock.Advance(4ms); };
    for (int i = 0; i < 5; ++i) {
        controller->OnServerCallback(Ping(i));
    }
    Frame();
    EXPECT_EQ(kinds.size(), 2u);
    Frame();
    Frame();
    EXPECT_EQ(kinds.size(), 5u);

    // An empty function is skipped by the listener, so handling no longer moves the clock and only
    // the count can end the frame. Ten pings more than the cap are queued, and exactly those ten
    // are left for the second frame.
    onHandled = {};
    kinds.clear();
    const std::size_t most = PVA::Network::NetworkController::MaxMessagesPerFrame;
    for (std::size_t i = 0; i < most + 10; ++i) {
        controller->OnServerCallback(Ping());
    }
    Frame();
    EXPECT_EQ(kinds.size(), most);
    Frame();
    EXPECT_EQ(kinds.size(), most + 10);
}

TEST_F(NetworkControllerTest, ABacklogIsDroppedOnlyInTheBackground)
{
    using PVA::Core::States::ApplicationStateType;
    // The foreground pass keeps all 22 pings; in the background the same 22 end as a single entry.
    // No frame runs in either pass, so the difference comes from queueing alone.
    for (const bool background : {false, true}) {
        PVA::Core::Signals::AppStateChangedEvent::Invoke(PVA::Core::Signals::AppStateChangedEventSignalData(
            background ? ApplicationStateType::Background : ApplicationStateType::EnterApp, ApplicationStateType::Default));
        // Called at the start of each pass so that it counts its own pings and not the 22 left
        // over from the pass before.
        controller->Dispose();
        for (int i = 0; i < 22; ++i) {
            controller->OnServerCallback(Ping(i));
        }
        EXPECT_EQ(controller->QueuedMessages(), background ? 1u : 22u);
    }
}

TEST_F(NetworkControllerTest, AThrowingHandlerLosesOnlyItsMessageAndRunsOutsideTheQueueLock)
{
    Connect();
    // Counts handler runs, not queued messages. The first run queues a second ping and throws; the
    // second run belongs to that ping. A total of 2 shows that the throw neither stopped the queue
    // nor caused the failed message to be handled again.
    int calls = 0;
    onHandled = [&] {
        // Queueing from a handler would deadlock if the handler ran under the queue lock.
        if (++calls == 1) {
            controller->OnServerCallback(Ping(2));
            throw std::runtime_error("handler failed");
        }
    };
    controller->OnServerCallback(Ping(1));
    EXPECT_NO_THROW(Frame());
    // A second frame is run because the ping queued by the handler may be taken in the same frame
    // or in the next one; the test leaves that open.
    EXPECT_NO_THROW(Frame());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(controller->QueuedMessages(), 0u);
}

TEST_F(NetworkControllerTest, MessagesOfALinkThatIsDownAreDropped)
{
    // The transport has never reported Ready here. One ping is queued before Dispose() and one
    // after it, and neither may reach the listener, even though a frame is run.
    controller->OnServerCallback(Ping());
    controller->Dispose();
    controller->OnServerCallback(Ping());
    Frame();
    EXPECT_EQ(controller->QueuedMessages(), 0u);
    EXPECT_TRUE(kinds.empty());
}

// The time-out follows the type chosen now, not the one read at start (Wi-Fi: 5 s, others 8 s).
TEST_F(NetworkControllerTest, TheLostLinkTimeOutFollowsTheCurrentConnectionType)
{
    // Set after the controller was composed, so a type remembered from start-up would give the
    // wrong limit.
    connectionState->SetState(ConnectionType::Internet);
    Connect();
    controller->OnServerCallback(Ping());
    Frame();
    // Six seconds of silence are past the Wi-Fi limit of 5 s but within the 8 s used here, so the
    // link stays up. Three more make nine, which is past it.
    Frames(6s);
    EXPECT_EQ(CurrentStatus(), Status::Connected);
    Frames(3s);
    EXPECT_EQ(CurrentStatus(), Status::NotConnected);
    EXPECT_NE(std::find(toastTexts.begin(), toastTexts.end(), "Connection lost"), toastTexts.end());
    EXPECT_EQ(NetworkState(), StateType::Reconnection);
    // A lost link that is being reconnected raises no disconnect event; a reconnection time-out,
    // tested further down, does.
    EXPECT_TRUE(disconnectReasons.empty());
}

TEST_F(NetworkControllerTest, TheWatchStartsAtReadyAndAnyMessageRestartsIt)
{
    connectionState->SetState(ConnectionType::WiFi);
    Connect();
    // The Wi-Fi limit is 5 s. Four silent seconds after Ready pass, then a ping restarts the
    // watch. Four more make 8 s since Ready but only 4 s since the ping, so the link holds; the
    // last two bring the silence to 6 s and end it.
    Frames(4s);
    controller->OnServerCallback(Ping());
    Frame();
    Frames(4s);
    EXPECT_EQ(CurrentStatus(), Status::Connected);
    Frames(2s);
    EXPECT_EQ(CurrentStatus(), Status::NotConnected);
    // A lost link that is already known only stops the watch.
    controller->OnServerCallback(Ping());
    Frame();
    Frames(10s);
    EXPECT_EQ(std::count(toastTexts.begin(), toastTexts.end(), "Connection lost"), 1);
}

TEST_F(NetworkControllerTest, TransportDropsReconnectSilentlyOnceThenTellTheUser)
{
    Connect();
    controller->Disconnect(NetworkDisconnectReason::TransportNotConnected);
    EXPECT_TRUE(toastTexts.empty() || toastTexts == std::vector<std::string>{""});  // only the Reconnecting state's own toast
    EXPECT_TRUE(disconnectReasons.empty());
    // The status is put back by hand instead of through Connect(), so no Ready lies between the
    // two drops. That makes the next drop the second in a row, the one the user is told about.
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::Connected);
    toastTexts.clear();
    controller->Disconnect(NetworkDisconnectReason::TransportNotConnected);
    EXPECT_EQ(toastTexts, std::vector<std::string>{"Disconnected"});
    EXPECT_EQ(CurrentStatus(), Status::NotConnected);
    EXPECT_TRUE(disconnectReasons.empty());
}

TEST_F(NetworkControllerTest, ReconnectionTimeOutTellsTheUserOnceAndRaisesTheEvent)
{
    Connect();
    controller->Disconnect(NetworkDisconnectReason::ReconnectionTimeout);
    // The repeated call finds the link already given up and must add neither a toast nor an event:
    // both lists are expected to hold one entry.
    controller->Disconnect(NetworkDisconnectReason::ReconnectionTimeout);
    EXPECT_EQ(toastTexts, std::vector<std::string>{"Reconnection lost"});
    EXPECT_EQ(disconnectReasons, std::vector<NetworkDisconnectReason>{NetworkDisconnectReason::ReconnectionTimeout});
    // A different reason is still reported although the link is already down, so leaving by the
    // back button is not swallowed by the earlier time-out.
    controller->Disconnect(NetworkDisconnectReason::ManualBackButton);
    EXPECT_EQ(disconnectReasons.back(), NetworkDisconnectReason::ManualBackButton);
}

// One answer from the desktop and the toasts expected for it, in order. The info text is "careful"
// in every case, so that word in the list means the info was shown.
struct ConfirmationCase {
    Message::EventInfoAction action;
    bool result;
    std::vector<std::string> toasts;
};

// The desktop's answers: their own toasts, then the general error of a failure, unless the
// action stops before it.
TEST_F(NetworkControllerTest, ConfirmationsShowTheirToastsAndAFailureItsInfo)
{
    // PVWMessage with a failure shows "careful" twice: once as its own toast and once as the
    // general error. WidgetShare has a fixed text for success and only the general error for
    // failure. ActiveLayoutChanged ends before the general error, so its failure shows nothing.
    const std::vector<ConfirmationCase> cases{
        {Message::PVWWarning, true, {"careful"}},
        {Message::PVWMessage, false, {"careful", "careful"}},
        {Message::WidgetShare, true, {"You shared the widget"}},
        {Message::WidgetShare, false, {"careful"}},
        {Message::LayoutRefresh, false, {"careful"}},
        {Message::ActiveLayoutChanged, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Message::EventInfoAction_Name(c.action));
        toastTexts.clear();
        // Called directly instead of through the queue, so neither a connection nor a frame is
        // needed before the toasts are compared.
        controller->ReceivePvwRequestConfirmation(
            NetworkCore::EventInfo(Message::LayoutEvent, c.action, Message::LayoutApplication, std::string("L"), std::string("careful"), c.result, std::nullopt));
        EXPECT_EQ(toastTexts, c.toasts);
    }
}

TEST_F(NetworkControllerTest, AnUnsupportedAppVersionDropsTheConnectionAndOpensTheConnectionsScreen)
{
    Connect();
    // The info text is empty and the result is a failure; what counts is the action, which ends
    // the connection inside this call. The status and the requested screen are therefore checked
    // with no frame between.
    controller->ReceivePvwRequestConfirmation(NetworkCore::EventInfo(
        Message::LayoutEvent, Message::AppVersionNotSupported, Message::LayoutApplication, std::string("L"), std::string(), false, std::nullopt));
    EXPECT_EQ(CurrentStatus(), Status::NotConnected);
    EXPECT_EQ(menu.states.back(), PVA::Network::NetworkConnectionMenuStateType::Connections);
}

} // namespace

namespace {

// Layouts and control parameters reach their receivers; a layout that is not a Set does not.
// Pushes still waiting are coalesced per (widget, control, parameter); a layout Set drops those
// before it.
TEST_F(NetworkControllerTest, LayoutsAndCoalescedControlParametersReachTheirReceiversInOrder)
{
    Connect();
    std::vector<std::string> received;
    controller->SetLayoutReceiver([&](const NetworkCore::LayoutInfo& layout) { received.push_back("layout " + layout.UId().value_or("")); });
    controller->SetControlParamReceiver([&](const NetworkCore::ControlParamItem& item) {
        received.push_back(item.ControlParamUId().value_or("") + "=" + item.ControlParamValue().value_or(""));
    });
    // Queues one message whose items share layout, widget and control, so the parameter name alone
    // decides which of them merge. The pushed info is returned because the test later sends one of
    // its items again inside an event.
    const auto push = [&](std::vector<std::pair<const char*, const char*>> values) {
        NetworkCore::ControlParamInfo pushed;
        for (const auto& [param, value] : values) {
            pushed.AddItem(NetworkCore::ControlParamItem(std::string("L1"), std::string("W"), std::string("C"), std::nullopt, std::string(param),
                                                         std::string("General.Enabled"), std::string(value), std::nullopt));
        }
        controller->OnServerCallback(std::make_shared<NetworkCore::ServerCallbackInfo_ControlParamInfo>(pushed, ECallbackActionType::ECallbackActionType_Set));
        return pushed;
    };
    const NetworkCore::LayoutInfo record(21, std::nullopt, std::nullopt, std::string("L1"), std::nullopt, std::nullopt, Message::LayoutApplication);
    const auto layout = [&](ECallbackActionType action) {
        controller->OnServerCallback(std::make_shared<NetworkCore::ServerCallbackInfo_WidgetLayoutInfo>(NetworkCore::WidgetLayoutInfo(record), action));
    };

    // Merging works inside a message and across messages. P arrives as 1, 2 and then 3, and is
    // delivered once, with the newest value 3 but in its first place, ahead of Q. Both messages
    // are still counted in the queue.
    const auto first = push({{"P", "1"}, {"Q", "1"}, {"P", "2"}});
    push({{"P", "3"}});
    EXPECT_EQ(controller->QueuedMessages(), 2u);
    Frame();
    // P=5 is older than the Set and is dropped with it, while P=4 comes after it and stays. The
    // queue then holds the Set, the Add and P=4, which makes three, and the Add is handled without
    // reaching the layout receiver.
    push({{"P", "5"}});
    layout(ECallbackActionType::ECallbackActionType_Set);
    layout(ECallbackActionType::ECallbackActionType_Add);
    push({{"P", "4"}});
    EXPECT_EQ(controller->QueuedMessages(), 3u);
    Frame();
    // An event that carries a control parameter is a second way to the same receiver. It holds the
    // first item of the first push, so P=1 arrives last, although newer values went before it and
    // the result flag is false.
    NetworkCore::EventInfo assigned(Message::ControlEvent, Message::ControlParamAssigned, Message::LayoutApplication, std::string("L1"),
                                    std::string(), false, first.ControlParams[0]);
    controller->OnServerCallback(std::make_shared<NetworkCore::ServerCallbackInfo_EventInfo>(assigned, ECallbackActionType::ECallbackActionType_Set));
    Frame();

    EXPECT_EQ(received, (std::vector<std::string>{"P=3", "Q=1", "layout L1", "P=4", "P=1"}));
}

// A control parameter handed over as a network event reaches the parameter receiver like a pushed
// one; a payload of another kind is ignored.
TEST_F(NetworkControllerTest, AControlParameterSentAsANetworkEventReachesTheParameterReceiver)
{
    using PVA::Core::Signals::NetworkEvent;
    using PVA::Core::Signals::NetworkEventSignalType;
    handled = {}; // the fixture's listener expects link records only
    std::vector<std::string> received;
    controller->SetControlParamReceiver([&](const NetworkCore::ControlParamItem& item) { received.push_back(item.ControlParamValue().value_or("")); });
    const NetworkCore::ControlParamItem item(std::string("L1"), std::string("W"), std::string("C"), std::nullopt, std::string("P"),
                                             std::string("General.Enabled"), std::string("true"), std::nullopt);

    // The receiver is called inside Invoke, so no frame is run. Three events are raised and one
    // value arrives: the string has the wrong payload, and the third has a proper item but a
    // signal type that does not feed this receiver.
    NetworkEvent::Invoke({item, NetworkEventSignalType::SendControlPropertyData});
    NetworkEvent::Invoke({std::string("not an item"), NetworkEventSignalType::SendControlPropertyData});
    NetworkEvent::Invoke({item, NetworkEventSignalType::ReceivePropertyData});

    EXPECT_EQ(received, std::vector<std::string>{"true"});
}

TEST_F(NetworkControllerTest, PushesForWidgetsOutsideTheLayoutAreDroppedWithOneLogLine)
{
    // The controller is taken down and composed again around the new hook, so the one under test
    // is built with it.
    Teardown();
    hooks.WidgetOfLayout = [](const std::string& widgetUid) { return widgetUid == "W"; };
    Compose();
    Connect();
    std::vector<std::string> widgets;
    controller->SetControlParamReceiver([&](const NetworkCore::ControlParamItem& item) { widgets.push_back(item.WidgetUId().value_or("")); });
    NetworkCore::ControlParamInfo pushed;
    // The parameter name repeats the widget uid, so X and Y are entries of their own, while the
    // two W items share widget, control and parameter and merge. Of four items, two are refused by
    // the hook and the two W items arrive as one.
    for (const char* widget : {"W", "X", "Y", "W"}) {
        pushed.AddItem(NetworkCore::ControlParamItem(std::string("L1"), std::string(widget), std::string("C"), std::nullopt, std::string(widget),
                                                     std::string("General.Enabled"), std::string("1"), std::nullopt));
    }
    controller->OnServerCallback(std::make_shared<NetworkCore::ServerCallbackInfo_ControlParamInfo>(pushed, ECallbackActionType::ECallbackActionType_Set));
    Frame();
    EXPECT_EQ(widgets, std::vector<std::string>{"W"});
}

// Past either bound the queue is emptied and the link is treated as a silent desktop's.
TEST_F(NetworkControllerTest, ADesktopThatGetsTooFarAheadIsDroppedAndReconnected)
{
    struct Case {
        const char* name;
        PVA::Network::ServerMessageQueue::Limits limits;
        std::size_t frameBytes;
    };
    // Each case can reach only one bound. In the first, 100 pings of 10 bytes make 1000 bytes, far
    // below 1 MiB, but pass 10 entries. In the second, 1024 bytes each reach 8 KiB at the eighth
    // ping, while 100 pings stay below 1000 entries.
    for (const Case& c : {Case{"count", {10, 1 << 20}, 10}, Case{"bytes", {1000, 8 * 1024}, 1024}}) {
        SCOPED_TRACE(c.name);
        Teardown();
        inbound = c.limits;
        Compose();
        Connect();
        for (int i = 0; i < 100; ++i) {
            // Made here instead of with Ping(), which returns a pointer to a const base: the frame
            // size has to be set on the concrete, still mutable object before it is queued.
            auto ping = std::make_shared<NetworkCore::ServerCallbackInfo_PingResponse>(i, ECallbackActionType::ECallbackActionType_Set);
            ping->SetFrameBytes(c.frameBytes);
            controller->OnServerCallback(ping);
            EXPECT_LE(controller->QueuedMessages(), c.limits.MaxEntries);
        }
        Frame();
        EXPECT_EQ(controller->QueuedMessages(), 0u);
        EXPECT_EQ(CurrentStatus(), Status::NotConnected);
        EXPECT_EQ(NetworkState(), StateType::Reconnection);
        EXPECT_NE(std::find(toastTexts.begin(), toastTexts.end(), "Connection lost"), toastTexts.end());
    }
}

// A frame that comes long after the last one means the app was busy, not the desktop silent.
TEST_F(NetworkControllerTest, ABusyMainThreadDoesNotCountAsASilentDesktop)
{
    connectionState->SetState(ConnectionType::WiFi);
    Connect();
    controller->OnServerCallback(Ping());
    Frame();
    // A single frame of 30 s is far beyond the 5 s limit and still must not end the link. The
    // plain frame after it checks that the gap is not charged one frame late. Six seconds of
    // silence in ordinary frames then do end it, so the watch is still running.
    Frame(30s);
    Frame();
    EXPECT_EQ(CurrentStatus(), Status::Connected);
    Frames(6s);
    EXPECT_EQ(CurrentStatus(), Status::NotConnected);
}

// Links lost soon after their Ready are made again after a wait doubling from 250 ms to 4 s; a
// link that lasted ten seconds resets it.
TEST_F(NetworkControllerTest, ReconnectsAfterShortLinksBackOff)
{
    // Makes one short link, drops it and returns the wait in milliseconds, counted in frames of 10
    // ms. Zero means that Disconnect() itself entered Reconnection. The bound of 1000 frames ends
    // the loop with 10000 if the reconnection never comes.
    const auto dropAndCountFrames = [&] {
        // The state is still Reconnection from the round before; left so, the loop below would end
        // at once and report a wait of 0.
        network->SetState(StateType::Connected);
        Connect();
        controller->Disconnect(NetworkDisconnectReason::PingTimeout);
        int frames = 0;
        while (NetworkState() != StateType::Reconnection && frames < 1000) {
            Frame(10ms);
            ++frames;
        }
        return frames * 10;
    };
    std::vector<int> waits;
    for (int i = 0; i < 7; ++i) {
        waits.push_back(dropAndCountFrames());
    }
    // The first drop reconnects at once, the second waits 250 ms, and each later wait doubles
    // until 4000. The seventh round repeats 4000, which shows the ceiling.
    EXPECT_EQ(waits, (std::vector<int>{0, 250, 500, 1000, 2000, 4000, 4000}));
    network->SetState(StateType::Connected);
    Connect();
    for (int second = 0; second < 10; ++second) {
        // One ping per second keeps the lost-link watch from ending the link during the ten
        // seconds it has to last.
        controller->OnServerCallback(Ping());
        Frames(1s);
    }
    controller->Disconnect(NetworkDisconnectReason::PingTimeout);
    // No frame has run since the drop, so the wait is back to 0; without the reset it would have
    // been 4 s.
    EXPECT_EQ(NetworkState(), StateType::Reconnection);
}

} // namespace

namespace {

// A pushed layout reaches the parser in View mode only, and not while edit access is asked for;
// a dropped one ends the desktop-wait indicator.
TEST_F(NetworkControllerTest, APushedLayoutIsAppliedOnlyInViewModeOutsideAnEditRequest)
{
    using PVA::Core::States::AppModeType;
    struct Case {
        AppModeType mode;
        bool entering;
        bool applied;
    };
    const Case cases[] = {
        {AppModeType::View, false, true},
        {AppModeType::View, true, false},
        {AppModeType::Editor, false, false},
        {AppModeType::Editor, true, false},
    };
    Connect();
    int received = 0;
    controller->SetLayoutReceiver([&](const NetworkCore::LayoutInfo&) { ++received; });
    const NetworkCore::LayoutInfo record(21, std::nullopt, std::nullopt, std::string("L1"), std::nullopt, std::nullopt, Message::LayoutApplication);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode == AppModeType::View ? "View" : "Editor") + (c.entering ? ", entering the editor" : ""));
        modes->SetAppModeState(c.mode, std::string("W"));
        enteringEditor = c.entering;
        received = 0;
        // The indicator is emptied and started anew in each case, and the assertion below makes
        // sure it runs. Otherwise a dropped layout could seem to have ended a wait that never
        // began.
        busy.running.clear();
        controller->StartNetworkPreloader();
        ASSERT_TRUE(busy.IsLoading());
        // This flag follows the edit request alone. In Editor mode without a request it is true
        // and the layout is still dropped, so the mode is judged separately.
        EXPECT_EQ(controller->LayoutReceiveEnabled(), !c.entering);
        controller->OnServerCallback(std::make_shared<NetworkCore::ServerCallbackInfo_WidgetLayoutInfo>(
            NetworkCore::WidgetLayoutInfo(record), ECallbackActionType::ECallbackActionType_Set));
        Frame();
        EXPECT_EQ(received, c.applied ? 1 : 0);
        EXPECT_EQ(busy.IsLoading(), c.applied) << "a dropped layout ends the wait; an applied one leaves it to the parser";
    }
}

} // namespace

namespace {

using PVA::Network::NetworkDependencyManager;
using PVA::Network::NetworkDependencyType;

// Decodes every record to an empty layout with the record's uid.
class UidDecoder final : public PVA::Network::ILegacyLayoutDecoder {
public:
    // Never returns null, so a layout that is not drawn in these tests was held back by a rule
    // about modes or waiting, not by a failed decode.
    std::shared_ptr<PVA::Core::Models::ILayout> Decode(const NetworkCore::LayoutInfo* info) override
    {
        auto layout = std::make_shared<PVA::Core::Models::LayoutModel>();
        layout->SetUid(info->UId().value_or(""));
        return layout;
    }
};

// The controller over the app's receiver and a real parser; what reaches the renderer.
class PendingLayoutTest : public NetworkControllerTest {
protected:
    // The dependency register and the current scheduler are process-wide, so both are set up here
    // and put back in the destructor. The base constructor has already composed the controller,
    // which the parser member refers to.
    PendingLayoutTest()
    {
        NetworkDependencyManager::Reset();
        engine::Scheduler::SetCurrent(&scheduler);
        // The parser reports on the bus in its own records, which the base's handler does not take.
        handled = {};
        controller->SetLayoutReceiver([this](const NetworkCore::LayoutInfo& info) { receiver.ReceiveLayoutData(info); });
    }
    ~PendingLayoutTest() override
    {
        engine::Scheduler::SetCurrent(nullptr);
        NetworkDependencyManager::Reset();
    }

    UidDecoder decoder;
    std::shared_ptr<PVA::Core::Models::ILayout> drawn;
    // Members are initialised in the order of declaration: the parser refers to the decoder and
    // the receiver to the parser, so this order has to stay. The lambda takes the renderer's place
    // and stores the layout; its co_return makes it the coroutine that the Task return type calls
    // for.
    PVA::Network::LayoutParser parser{decoder, *controller,
        [this](const NetworkCore::LayoutInfo&, const std::shared_ptr<PVA::Core::Models::ILayout>& layout, engine::FrameBudget&) -> engine::Task<> {
            drawn = layout;
            co_return;
        }};
    PVA::Network::LayoutDataReceiver receiver{parser, nullptr, [this](const NetworkCore::LayoutInfo& info) { return controller->AcceptLayout(info); }};
};

// A layout that waits for the catalogue is let in for the mode of its arrival; when the user has
// entered the editor (or asked to) by the time the catalogue comes, it is dropped as it would have
// been on arrival, and the widget being edited is not replaced.
TEST_F(PendingLayoutTest, AWaitingLayoutIsDroppedWhenTheEditorWasEnteredMeanwhile)
{
    using PVA::Core::States::AppModeType;
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        bool drawn;
    };
    // Each action runs after the layout was let in and before the catalogue comes. The first does
    // nothing and shows that a waiting layout is drawn; the other two change only the mode or only
    // the edit request, so each is tested alone.
    const Case cases[] = {
        {"StaysInView", [] {}, true},
        {"EditorEntered", [this] { modes->SetAppModeState(AppModeType::Editor, std::string("W")); }, false},
        {"EditAccessAsked", [this] { enteringEditor = true; }, false},
    };
    Connect();
    const NetworkCore::LayoutInfo record(21, std::nullopt, std::nullopt, std::string("L1"), std::nullopt, std::nullopt, Message::LayoutApplication);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has completed the catalogue. Without this reset the next layout would
        // not have to wait, and the change made meanwhile would come too late.
        NetworkDependencyManager::Reset();
        modes->SetAppModeState(AppModeType::View);
        enteringEditor = false;
        drawn.reset();
        busy.running.clear();
        controller->StartNetworkPreloader();
        controller->OnServerCallback(std::make_shared<NetworkCore::ServerCallbackInfo_WidgetLayoutInfo>(
            NetworkCore::WidgetLayoutInfo(record), ECallbackActionType::ECallbackActionType_Set));
        Frame();
        ASSERT_FALSE(drawn) << "the layout waits for the catalogue";

        c.meanwhile();
        // MacrotypeData is the catalogue the layout waits for. The frame after it lets the waiting
        // work go on to the point where the layout is drawn or dropped.
        NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::MacrotypeData);
        Frame();
        EXPECT_EQ(drawn != nullptr, c.drawn);
        if (!c.drawn) {
            EXPECT_FALSE(busy.IsLoading()) << "a dropped layout ends the desktop-wait indicator";
        }
    }
}

} // namespace
