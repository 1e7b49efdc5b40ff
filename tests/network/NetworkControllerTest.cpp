#include "network/NetworkClientFixture.h"

#include "link/session/ServerCallbackInfo.h"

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

Info Ping(std::int32_t stamp = 0)
{
    return std::make_shared<NetworkCore::ServerCallbackInfo_PingResponse>(stamp, ECallbackActionType::ECallbackActionType_Set);
}

Info Layout(ECallbackActionType action = ECallbackActionType::ECallbackActionType_Set)
{
    return std::make_shared<NetworkCore::ServerCallbackInfo_WidgetLayoutInfo>(std::nullopt, action);
}

class NetworkControllerTest : public NetworkClientFixture {
protected:
    NetworkControllerTest()
    {
        Compose();
        handled = PVA::Core::Signals::NetworkEvent::SubscribeToken([this](const PVA::Core::Signals::NetworkEventSignalData& data) {
            const auto* info = data.Data.Get<Info>();
            ASSERT_NE(info, nullptr);
            kinds.push_back((*info)->ServerCallbackInfoType());
            if (onHandled) {
                onHandled();
            }
        });
    }

    void Connect()
    {
        controller->OnTransportStatusChanged(ETransportStatus::ETransportStatus_Ready);
        Frame();
        ASSERT_EQ(CurrentStatus(), Status::Connected);
        toastTexts.clear();
    }

    std::vector<NetworkCore::EServerCallbackInfoType> kinds;
    std::function<void()> onHandled;
    engine::Subscription handled;
};

TEST_F(NetworkControllerTest, EveryStatusOfAFrameIsActedOnInOrder)
{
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

TEST_F(NetworkControllerTest, OneMessagePerFrameInOrderAndALayoutSetThinsOlderLayouts)
{
    Connect();
    controller->OnServerCallback(Layout());
    controller->OnServerCallback(Ping());
    controller->OnServerCallback(Layout(ECallbackActionType::ECallbackActionType_Add));
    controller->OnServerCallback(Layout());
    EXPECT_EQ(controller->QueuedMessages(), 2u);
    Frame();
    EXPECT_EQ(controller->QueuedMessages(), 1u);
    Frame();
    using Kind = NetworkCore::EServerCallbackInfoType;
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::EServerCallbackInfoType_PingResponse, Kind::EServerCallbackInfoType_WidgetLayoutInfo}));
}

TEST_F(NetworkControllerTest, ABacklogIsDroppedOnlyInTheBackground)
{
    using PVA::Core::States::ApplicationStateType;
    for (const bool background : {false, true}) {
        PVA::Core::Signals::AppStateChangedEvent::Invoke(PVA::Core::Signals::AppStateChangedEventSignalData(
            background ? ApplicationStateType::Background : ApplicationStateType::EnterApp, ApplicationStateType::Default));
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
    EXPECT_NO_THROW(Frame());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(controller->QueuedMessages(), 0u);
}

TEST_F(NetworkControllerTest, MessagesOfALinkThatIsDownAreDropped)
{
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
    connectionState->SetState(ConnectionType::Internet);
    Connect();
    controller->OnServerCallback(Ping());
    Frame();
    Frame(6s);
    EXPECT_EQ(CurrentStatus(), Status::Connected);
    Frame(3s);
    EXPECT_EQ(CurrentStatus(), Status::NotConnected);
    EXPECT_NE(std::find(toastTexts.begin(), toastTexts.end(), "Connection lost"), toastTexts.end());
    EXPECT_EQ(NetworkState(), StateType::Reconnection);
    EXPECT_TRUE(disconnectReasons.empty());
}

TEST_F(NetworkControllerTest, TheWatchStartsAtReadyAndAnyMessageRestartsIt)
{
    connectionState->SetState(ConnectionType::WiFi);
    Connect();
    Frame(4s);
    controller->OnServerCallback(Ping());
    Frame();
    Frame(4s);
    EXPECT_EQ(CurrentStatus(), Status::Connected);
    Frame(2s);
    EXPECT_EQ(CurrentStatus(), Status::NotConnected);
    // A lost link that is already known only stops the watch.
    controller->OnServerCallback(Ping());
    Frame();
    Frame(10s);
    EXPECT_EQ(std::count(toastTexts.begin(), toastTexts.end(), "Connection lost"), 1);
}

TEST_F(NetworkControllerTest, TransportDropsReconnectSilentlyOnceThenTellTheUser)
{
    Connect();
    controller->Disconnect(NetworkDisconnectReason::TransportNotConnected);
    EXPECT_TRUE(toastTexts.empty() || toastTexts == std::vector<std::string>{""});  // only the Reconnecting state's own toast
    EXPECT_TRUE(disconnectReasons.empty());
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
    controller->Disconnect(NetworkDisconnectReason::ReconnectionTimeout);
    EXPECT_EQ(toastTexts, std::vector<std::string>{"Reconnection lost"});
    EXPECT_EQ(disconnectReasons, std::vector<NetworkDisconnectReason>{NetworkDisconnectReason::ReconnectionTimeout});
    controller->Disconnect(NetworkDisconnectReason::ManualBackButton);
    EXPECT_EQ(disconnectReasons.back(), NetworkDisconnectReason::ManualBackButton);
}

struct ConfirmationCase {
    Message::EventInfoAction action;
    bool result;
    std::vector<std::string> toasts;
};

// The desktop's answers: their own toasts, then the general error of a failure, unless the
// action stops before it.
TEST_F(NetworkControllerTest, ConfirmationsShowTheirToastsAndAFailureItsInfo)
{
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
        controller->ReceivePvwRequestConfirmation(
            NetworkCore::EventInfo(Message::LayoutEvent, c.action, Message::LayoutApplication, std::string("L"), std::string("careful"), c.result, std::nullopt));
        EXPECT_EQ(toastTexts, c.toasts);
    }
}

TEST_F(NetworkControllerTest, AnUnsupportedAppVersionDropsTheConnectionAndOpensTheConnectionsScreen)
{
    Connect();
    controller->ReceivePvwRequestConfirmation(NetworkCore::EventInfo(
        Message::LayoutEvent, Message::AppVersionNotSupported, Message::LayoutApplication, std::string("L"), std::string(), false, std::nullopt));
    EXPECT_EQ(CurrentStatus(), Status::NotConnected);
    EXPECT_EQ(menu.states.back(), PVA::Network::NetworkConnectionMenuStateType::Connections);
}

} // namespace

namespace {

// Layouts and control parameters reach their receivers; a layout that is not a Set does not.
TEST_F(NetworkControllerTest, LayoutsAndControlParametersReachTheirReceivers)
{
    Connect();
    std::vector<std::string> layouts;
    std::vector<std::string> params;
    controller->SetLayoutReceiver([&](const NetworkCore::LayoutInfo& layout) { layouts.push_back(layout.UId().value_or("")); });
    controller->SetControlParamReceiver([&](const NetworkCore::ControlParamItem& item) { params.push_back(item.ControlParamValue().value_or("")); });

    const NetworkCore::LayoutInfo record(21, std::nullopt, std::nullopt, std::string("L1"), std::nullopt, std::nullopt, Message::LayoutApplication);
    controller->OnServerCallback(std::make_shared<NetworkCore::ServerCallbackInfo_WidgetLayoutInfo>(
        NetworkCore::WidgetLayoutInfo(record), ECallbackActionType::ECallbackActionType_Set));
    Frame();
    controller->OnServerCallback(std::make_shared<NetworkCore::ServerCallbackInfo_WidgetLayoutInfo>(
        NetworkCore::WidgetLayoutInfo(record), ECallbackActionType::ECallbackActionType_Add));
    Frame();
    NetworkCore::ControlParamInfo pushed;
    for (const char* value : {"1", "2"}) {
        pushed.AddItem(NetworkCore::ControlParamItem(std::string("L1"), std::string("W"), std::string("C"), std::nullopt, std::string("P"),
                                                     std::string("General.Enabled"), std::string(value), std::nullopt));
    }
    controller->OnServerCallback(std::make_shared<NetworkCore::ServerCallbackInfo_ControlParamInfo>(pushed, ECallbackActionType::ECallbackActionType_Set));
    Frame();
    NetworkCore::EventInfo assigned(Message::ControlEvent, Message::ControlParamAssigned, Message::LayoutApplication, std::string("L1"),
                                    std::string(), false, pushed.ControlParams[0]);
    controller->OnServerCallback(std::make_shared<NetworkCore::ServerCallbackInfo_EventInfo>(assigned, ECallbackActionType::ECallbackActionType_Set));
    Frame();

    EXPECT_EQ(layouts, std::vector<std::string>{"L1"});
    EXPECT_EQ(params, (std::vector<std::string>{"1", "2", "1"}));
}

} // namespace
