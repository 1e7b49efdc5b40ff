#include "link/session/ProtobufProtocol.h"

#include "link/codec/WireCodec.h"
#include "link/manager/NetworkManager.h"
#include "link/session/ServerCallbackInfo.h"
#include "link/support/LogCapture.h"
#include "link/transport/FakeTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <vector>

namespace {

using namespace std::chrono_literals;
using NetworkCore::Bytes;
using NetworkCore::ETransportStatus;
using NetworkCore::ProtobufProtocol;
using NetworkCore::ServerCallbackInfo;
using Message = Pavox::Network::Proto::TcpMessage;
using chaintest::FakeTransport;

Bytes Encode(Message message) { return NetworkCore::WireCodec::SerializeToBytes(message).bytes; }

Message Decode(const Bytes& bytes) { return *NetworkCore::WireCodec::Deserialize<Message>(std::span<const std::uint8_t>(bytes)).message; }

Bytes AuthReply(int state, const std::string& pvaToken = "", const std::string& pvwToken = "")
{
    Message reply;
    reply.set_request(Message::ServerToClient_AuthorizationResponse);
    auto* auth = reply.mutable_authinfo();
    auth->set_authstate(state);
    auth->set_appversionpvw("9.9");
    auth->set_appversionpva("");
    auth->set_controlmacrotype("macro");
    auth->set_deviceuid("");
    auth->set_devicehardwareinfo("");
    auth->set_devicesoftwareinfo("");
    auth->set_sessionid("");
    auth->set_debugmode(true);
    if (!pvaToken.empty()) {
        auth->set_sessionpvatoken(pvaToken);
        auth->set_sessionpvwtokensalted3(pvwToken);
    }
    return Encode(reply);
}

class ProtocolTest : public ::testing::Test {
protected:
    ProtocolTest()
    {
        NetworkCore::NetworkManager::ResetSessionTokens();
        protocol.OnCreate();
        protocol.SetTransport(&transport);
        protocol.SetAppVersionPVA("1.2.3");
        protocol.SetUIVersionPVA(7);
        protocol.SetTransportStatusChanged([this](ETransportStatus s) { statuses.push_back(s); });
        protocol.SetServerCallback([this](std::shared_ptr<const ServerCallbackInfo> info) { received.push_back(std::move(info)); });
    }
    std::vector<Message> SentOf(int request) const
    {
        std::vector<Message> result;
        for (const auto& bytes : transport.Sent()) {
            auto message = Decode(bytes);
            if (message.request() == request) {
                result.push_back(message);
            }
        }
        return result;
    }
    // Frames of 16 ms on the manual clock; returns the times of the handshakes sent.
    std::vector<std::chrono::milliseconds> RunHandshakesUntil(std::chrono::milliseconds until)
    {
        std::vector<std::chrono::milliseconds> times;
        std::size_t seen = 0;
        while (clock.Now() < until) {
            protocol.Tick();
            const auto sent = SentOf(Message::ClientToServer_Authorization).size();
            for (; seen < sent; ++seen) {
                times.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now()));
            }
            clock.Advance(16ms);
        }
        return times;
    }

    engine::ManualClock clock;
    FakeTransport transport;
    ProtobufProtocol protocol{clock};
    std::vector<ETransportStatus> statuses;
    std::vector<std::shared_ptr<const ServerCallbackInfo>> received;
};

TEST_F(ProtocolTest, ConnectedSendsTheHandshakeWithVersion42Dot1AndAskesForAuthorizing)
{
    transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    const auto handshakes = SentOf(Message::ClientToServer_Authorization);
    ASSERT_EQ(handshakes.size(), 1u);
    const auto& auth = handshakes[0].authinfo();
    EXPECT_EQ(auth.authstate(), Message::Authorization_Request);
    EXPECT_EQ(auth.protocolversionmajor(), 42u);
    EXPECT_EQ(auth.protocolversionminor(), 1u);
    EXPECT_EQ(auth.appversionpva(), "1.2.3");
    EXPECT_EQ(auth.uiversionpva(), 7u);
    EXPECT_EQ(auth.deviceuid(), "defaultId");
    EXPECT_FALSE(auth.devicehardwareinfo().empty());
    EXPECT_TRUE(std::regex_match(auth.sessionid(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_EQ(protocol.SessionId(), auth.sessionid());
    EXPECT_EQ(transport.TransportStatus(), ETransportStatus::ETransportStatus_Authorizing);
    EXPECT_TRUE(protocol.IsWaitingForAuthorizationResponse());
    EXPECT_EQ(statuses, (std::vector<ETransportStatus>{ETransportStatus::ETransportStatus_Connected, ETransportStatus::ETransportStatus_Authorizing}));
}

TEST_F(ProtocolTest, NoReplyResendsEveryTwoSecondsThenTimesOutAfterSevenSends)
{
    transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    const auto times = RunHandshakesUntil(20s);
    ASSERT_EQ(times.size(), 7u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GT(times[i] - times[i - 1], 2000ms);
        EXPECT_LT(times[i] - times[i - 1], 2040ms);
    }
    EXPECT_EQ(transport.CountOf("ReconnectTimeout"), 1u);
    EXPECT_FALSE(protocol.IsWaitingForAuthorizationResponse());
    const auto handshakes = SentOf(Message::ClientToServer_Authorization);
    EXPECT_NE(handshakes[0].authinfo().sessionid(), handshakes[1].authinfo().sessionid());
    EXPECT_EQ(protocol.SessionId(), handshakes.back().authinfo().sessionid());
}

// While the handshake is awaited only its answer is taken; anything else drops the link, once.
TEST_F(ProtocolTest, TrafficBeforeTheHandshakeCompletesDropsTheLink)
{
    Message ping;
    ping.set_request(Message::ServerToClient_PingResponse);
    struct Case {
        const char* what;
        Bytes frame;
        // The frame as the log names it.
        const char* named;
    };
    const std::vector<Case> cases = {{"another request", Encode(ping), "ServerToClient_PingResponse"},
                                     {"an undecodable frame", Bytes{0x00}, "an undecodable frame"}};
    for (const auto& [what, frame, named] : cases) {
        SCOPED_TRACE(what);
        linktest::LinkLogCapture log;
        transport.ClearCalls();
        received.clear();
        transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
        protocol.OnServerCallback(frame);
        protocol.OnServerCallback(frame);
        EXPECT_TRUE(received.empty());
        EXPECT_EQ(transport.CountOf("DropLink"), 1u);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(std::string("[ProtobufProtocol]: the desktop sent ") + named + " before the handshake completed; dropping the link"),
                  std::string::npos)
            << log.errors[0];
        transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    }
    // Once accepted, the same frames pass.
    transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    protocol.OnServerCallback(AuthReply(Message::Authorization_Passed));
    protocol.OnServerCallback(Encode(ping));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(transport.CountOf("DropLink"), 1u);
}

TEST_F(ProtocolTest, AcceptedReplyMakesTheLinkReadyAndKeepsTheDesktopsValues)
{
    protocol.SetDeviceId("device-1");
    transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    protocol.OnServerCallback(AuthReply(Message::Authorization_Passed, "pva-token", "pvw-token"));
    EXPECT_EQ(transport.TransportStatus(), ETransportStatus::ETransportStatus_Ready);
    EXPECT_TRUE(protocol.GetDebugMode());
    EXPECT_EQ(protocol.GetAppVersionPVW(), "9.9");
    EXPECT_EQ(protocol.GetControlMacrotype(), "macro");
    EXPECT_EQ(NetworkCore::NetworkManager::SessionPVAToken(), "pva-token");
    // An empty token later keeps the stored one.
    protocol.OnServerCallback(AuthReply(Message::Authorization_Passed));
    EXPECT_EQ(NetworkCore::NetworkManager::SessionPVWTokenSalted3(), "pvw-token");
    EXPECT_TRUE(received.empty());
    RunHandshakesUntil(20s);
    EXPECT_EQ(SentOf(Message::ClientToServer_Authorization).size(), 1u);
}

TEST_F(ProtocolTest, RefusedReplyDoesNotMakeTheLinkReady)
{
    for (int state : {Message::Authorization_Failed_Version, Message::Authorization_Failed_Login, Message::Authorization_Failed_Email,
             Message::Authorization_Failed_UIVersion}) {
        transport.ClearCalls();
        transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
        protocol.OnServerCallback(AuthReply(state, "refused-token", "x"));
        EXPECT_NE(transport.TransportStatus(), ETransportStatus::ETransportStatus_Ready) << state;
        EXPECT_EQ(transport.CountOf("ReconnectTimeout"), 1u) << state;
        EXPECT_FALSE(protocol.IsWaitingForAuthorizationResponse());
        EXPECT_EQ(NetworkCore::NetworkManager::SessionPVAToken(), "");
    }
}

// A desktop that cuts every link before the handshake completes: each reconnect waits, the wait
// doubling from 250 ms to 4 s, so 21 reconnects span about 70 s (a desktop back within 25 s is
// reached) and then the reconnection times out once.
TEST_F(ProtocolTest, DropsDuringAuthorisationReconnectAfterADoublingWaitThen21TimesTimeOut)
{
    protocol.Connect("127.0.2.5");
    std::vector<std::chrono::milliseconds> waits;
    for (int drop = 0; drop < 22; ++drop) {
        transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
        transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
        const auto reconnects = transport.CountOf("Reconnect 127.0.2.5");
        const auto droppedAt = clock.Now();
        // Bounded by frames, not by time: the longest wait is 250 frames.
        for (int frame = 0; frame < 1000 && transport.CountOf("Reconnect 127.0.2.5") == reconnects
                            && transport.CountOf("ReconnectTimeout") == 0; ++frame) {
            clock.Advance(16ms);
            protocol.Tick();
        }
        if (transport.CountOf("Reconnect 127.0.2.5") > reconnects) {
            waits.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now() - droppedAt));
        }
    }
    ASSERT_EQ(waits.size(), 21u);
    EXPECT_EQ(transport.CountOf("ReconnectTimeout"), 1u);
    for (std::size_t i = 0; i < waits.size(); ++i) {
        const auto wanted = std::min(4000ms, 250ms * (1 << std::min<std::size_t>(i, 8)));
        EXPECT_GE(waits[i], wanted) << "reconnect " << i;
        EXPECT_LT(waits[i], wanted + 32ms) << "reconnect " << i;
    }
    std::chrono::milliseconds span{0};
    for (const auto wait : waits) {
        span += wait;
    }
    EXPECT_GT(span, 25s) << "a desktop back after 25 s is still tried";
    // A new connect starts the count again, and a link that comes up drops a pending reconnect.
    protocol.Connect("127.0.2.5");
    EXPECT_EQ(protocol.ReconnectRetriesCount(), 0);
    transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    const auto before = transport.CountOf("Reconnect 127.0.2.5");
    for (int frame = 0; frame < 100; ++frame) {
        clock.Advance(16ms);
        protocol.Tick();
    }
    EXPECT_EQ(transport.CountOf("Reconnect 127.0.2.5"), before);
}

TEST_F(ProtocolTest, DropWhileReadyMakesNoReconnect)
{
    protocol.Connect("127.0.2.5");
    transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    protocol.OnServerCallback(AuthReply(Message::Authorization_Passed));
    transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    EXPECT_EQ(transport.CountOf("Reconnect 127.0.2.5"), 0u);
}

TEST_F(ProtocolTest, DispatchesEveryHandledCodeToItsKind)
{
    using Kind = NetworkCore::EServerCallbackInfoType;
    struct Case {
        int request;
        std::optional<Kind> kind;
    };
    const std::vector<Case> cases{
        {Message::Both_IncomingRawData, Kind::EServerCallbackInfoType_Raw},
        {Message::ServerToClient_LayoutSet, Kind::EServerCallbackInfoType_WidgetLayoutInfo},
        {Message::ServerToClient_WindowOpaqueLevelSet, Kind::EServerCallbackInfoType_WindowOpaqueLevel},
        {Message::ServerToClient_ControlParamsSet, Kind::EServerCallbackInfoType_ControlParamInfo},
        {Message::ServerToClient_ControlParamGetResponse, Kind::EServerCallbackInfoType_ControlParamResponse},
        {Message::ServerToClient_EventSet, Kind::EServerCallbackInfoType_EventInfo},
        {Message::ServerToClient_ControlPresetGetResponse, Kind::EServerCallbackInfoType_ControlPresetResponse},
        {Message::ServerToClient_GatewayServiceGetResponse, Kind::EServerCallbackInfoType_GatewayServiceResponse},
        {Message::ServerToClient_PluginCatalogGetResponse, Kind::EServerCallbackInfoType_PluginCatalogResponse},
        {Message::ServerToClient_PluginParamsByUIdGetResponse, Kind::EServerCallbackInfoType_PluginParamsResponse},
        {Message::ServerToClient_PingResponse, Kind::EServerCallbackInfoType_PingResponse},
        {Message::ServerToClient_StorageItemResponse, Kind::EServerCallbackInfoType_StorageItem},
        {Message::ServerToClient_UserPermissionsResponse, Kind::EServerCallbackInfoType_UserPermissionsResponse},
        {Message::ServerToClient_ControlPresetSetResponse, std::nullopt},
        {Message::ServerToClient_RouteActionResponse, std::nullopt},
        {38, std::nullopt},
        {99, std::nullopt},
        {Message::ClientToServer_EventSet, std::nullopt},
    };
    for (const auto& c : cases) {
        received.clear();
        Message message;
        message.set_request(c.request);
        protocol.OnServerCallback(Encode(message));
        if (!c.kind) {
            EXPECT_TRUE(received.empty()) << c.request;
            continue;
        }
        ASSERT_EQ(received.size(), 1u) << c.request;
        EXPECT_EQ(received[0]->ServerCallbackInfoType(), *c.kind);
        EXPECT_EQ(received[0]->ActionType(), c.request == Message::Both_IncomingRawData ? NetworkCore::ECallbackActionType::ECallbackActionType_None
                                                                                       : NetworkCore::ECallbackActionType::ECallbackActionType_Set);
    }
}

TEST_F(ProtocolTest, PayloadsArriveAsDecoded)
{
    Message ping;
    ping.set_request(Message::ServerToClient_PingResponse);
    ping.set_intvalue(-5);
    protocol.OnServerCallback(Encode(ping));
    Message layout;
    layout.set_request(Message::ServerToClient_LayoutSet);
    protocol.OnServerCallback(Encode(layout));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(dynamic_cast<const NetworkCore::ServerCallbackInfo_PingResponse&>(*received[0]).Timestamp(), -5);
    EXPECT_FALSE(dynamic_cast<const NetworkCore::ServerCallbackInfo_WidgetLayoutInfo&>(*received[1]).WidgetLayoutInfo().has_value());
}

TEST_F(ProtocolTest, StringDataAndUndecodableFramesRaiseToTheChainLoggedUnderTheirOwnName)
{
    linktest::LinkLogCapture log;
    Message text;
    text.set_request(Message::Both_IncomingStringData);
    EXPECT_THROW(protocol.OnServerCallback(Encode(text)), std::exception);
    EXPECT_THROW(protocol.OnServerCallback(Bytes{0x00}), std::exception);
    EXPECT_TRUE(received.empty());
    const auto logged = [&](const std::string& part) {
        return std::any_of(log.lines.begin(), log.lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("[Both_IncomingStringData] Exception: "));
    EXPECT_TRUE(logged("[an undecodable frame] Exception: "));
    EXPECT_FALSE(logged("UserPermissionsResponse")) << "not under another message's name";
}

TEST_F(ProtocolTest, SendGateLetsBytesThroughOnlyFromConnectedOn)
{
    struct Case {
        ETransportStatus status;
        int expected;
    };
    for (const auto& c : {Case{ETransportStatus::ETransportStatus_None, 1}, Case{ETransportStatus::ETransportStatus_NotConnected, 1},
             Case{ETransportStatus::ETransportStatus_Connecting, 1}, Case{ETransportStatus::ETransportStatus_Ready, 0}}) {
        transport.ITransport::ChangeTransportStatus(c.status);
        transport.ClearCalls();
        EXPECT_EQ(protocol.SendPingRequest(), c.expected);
        EXPECT_EQ(protocol.SendErrorLog("AX", "log.txt", "t", "m", 3), c.expected);
        EXPECT_EQ(transport.Sent().size(), c.expected == 0 ? 2u : 0u);
    }
    EXPECT_EQ(protocol.SendUserAuthorizationRequest(), 1);
    transport.SetSendResult(1);
    EXPECT_EQ(protocol.SendPluginCatalogRequest(), 1);
}

TEST_F(ProtocolTest, SendsCarryTheirRequestCodesAndRecords)
{
    transport.ITransport::ChangeTransportStatus(ETransportStatus::ETransportStatus_Ready);
    protocol.SendWidgetEvent(Message::LayoutEditBegin, "L", "W", "me@x", "P");
    protocol.SendWidgetEvent(Message::LayoutEditBegin, "L", "W", "me@x", "");
    NetworkCore::GatewayParamItem gateway(std::string("record-uid"), std::string("W"));
    protocol.SendRouteActionRequestCreate("argument-uid", "W", "L", gateway);
    protocol.SendPluginParamsRequest("p-uid", "p-hash");
    protocol.SendClipboardText("copied");

    const auto events = SentOf(Message::ClientToServer_EventSet);
    ASSERT_EQ(events.size(), 2u);
    const auto& event = events[0].event();
    EXPECT_EQ(event.type(), Message::WidgetEvent);
    EXPECT_EQ(event.widgetuid(), "");
    EXPECT_EQ(event.controlparam().widgetuid(), "W");
    EXPECT_EQ(event.controlparam().paramname(), "Orientation");
    EXPECT_EQ(event.controlparam().paramvalue(), "P");
    EXPECT_EQ(event.controlparam().paramtype(), "string");
    EXPECT_EQ(event.controlparam().email(), "me@x");
    EXPECT_EQ(events[1].event().controlparam().paramname(), "");
    const auto routes = SentOf(Message::ClientToServer_RouteActionRequest);
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0].routeaction().gatewayuid(), "record-uid");
    EXPECT_EQ(routes[0].routeaction().action(), Message::RouteAction_Create);
    EXPECT_EQ(SentOf(Message::ClientToServer_PluginParamsByUIdGet)[0].stringvalue(), R"({"PluginUId":"p-uid","PluginHash":"p-hash"})");
    const auto clipboard = SentOf(Message::ClientToServer_SendClipboard);
    ASSERT_EQ(clipboard.size(), 1u);
    EXPECT_EQ(clipboard[0].event().info(), "copied");
    EXPECT_FALSE(clipboard[0].event().result());
    for (const auto& bytes : transport.Sent()) {
        EXPECT_EQ(Decode(bytes).requestid(), 0u);
    }
}

TEST_F(ProtocolTest, PingsInTheSameSecondCarryTheSameTime)
{
    transport.ITransport::ChangeTransportStatus(ETransportStatus::ETransportStatus_Ready);
    protocol.SendPingRequest();
    clock.Advance(100ms);
    protocol.SendPingRequest();
    const auto pings = SentOf(Message::ClientToServer_PingRequest);
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_EQ(pings[0].intvalue(), pings[1].intvalue());
}

TEST_F(ProtocolTest, SetServerHostConnectsAtNoneAndOtherwiseWaitsForNone)
{
    protocol.SetServerHost("a:1");
    EXPECT_EQ(transport.CountOf("Connect a:1"), 1u);
    transport.ITransport::ChangeTransportStatus(ETransportStatus::ETransportStatus_Ready);
    protocol.SetServerHost("b:2");
    EXPECT_EQ(transport.CountOf("Disconnect"), 1u);
    EXPECT_EQ(transport.CountOf("Connect b:2"), 0u);
    transport.ChangeTransportStatus(ETransportStatus::ETransportStatus_None);
    EXPECT_EQ(transport.CountOf("Connect b:2"), 1u);
}

} // namespace
