/*
 * Drives the real network manager against a stub server over loopback sockets, covering discovery,
 * handshake, traffic, reconnection, the relay path and disposal. The fixture starts the stub
 * first, copies its ports into the factory template and builds the manager from that. Tests choose
 * a connection type, subscribe, connect and then tick the manager until a recorded status or
 * message appears. Sockets run in real time while the link's time-outs follow a manual clock, so a
 * test decides when they fall due. Callbacks write into shared recorders that keep their history
 * until cleared.
 */
#include "StubServer.h"
#include "support/TempPath.h"

#include "link/info/WidgetScreenShotInfo.h"
#include "link/logging/Logger.h"
#include "link/manager/NetworkManager.h"
#include "link/session/ServerCallbackInfo.h"
#include "link/transport/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;
using NetworkCore::ETransportStatus;
using NetworkCore::NetworkConnectionType;
using NetworkCore::NetworkManager;
using Message = Pavox::Network::Proto::TcpMessage;

// The same keys go into the stub's settings and into the manager, so both ends agree on them.
NetworkCore::ConnectionKeySettings StubKeys()
{
    std::ifstream file(std::string(PVW_STUB_DATA_DIR) + "/connection_keys.json");
    std::stringstream text;
    text << file.rdbuf();
    return NetworkCore::ConnectionKeySettings::FromJson(text.str());
}

// The app's side of the link against the stand-in server, all on loopback with free ports.
class LinkWithStubTest : public ::testing::Test {
protected:
    // The order matters: the stub must be running before the template is filled, because its real
    // ports are known only then, and the manager is built from the finished template.
    LinkWithStubTest()
    {
        // The tokens are static, so those of an earlier test would still be there otherwise.
        NetworkManager::ResetSessionTokens();
        // Port 0 lets the system pick a free port, which is read back from the stub below.
        settings.TcpPort = 0;
        settings.DiscoveryPort = 0;
        settings.RelayPort = 0;
        // Both ends need this port before either has started, so a free one is chosen here instead
        // of being read back later.
        settings.AnswerPort = chaintest::FreeUdpPort();
        settings.Keys = StubKeys();
        settings.ConnectionCode = "246-810";
        settings.LogPath = pva_test::UniqueTempPath("pvw-stub-requests.jsonl");
        stub = std::make_unique<pvwstub::StubServer>(settings);

        factoryTemplate.Discovery.BroadcastAddresses = {"127.0.0.1"};
        factoryTemplate.Discovery.RequestPort = stub->DiscoveryPort();
        factoryTemplate.Discovery.ListenAddress = "127.0.0.1";
        factoryTemplate.Discovery.AnswerPort = settings.AnswerPort;
        factoryTemplate.Discovery.ServerPort = stub->TcpPort();
        manager = std::make_unique<NetworkManager>("1.0", 3, "device-e2e", factoryTemplate, true, clock, settings.Keys);
    }
    // The manager goes first because its callbacks write to `statuses` and `messages`, which are
    // declared after it and would otherwise be destroyed before it. The sink is then cleared,
    // since its callback holds a pointer to this fixture.
    ~LinkWithStubTest() override
    {
        manager.reset();
        stub.reset();
        NetworkCore::Logger::SetSink({});
    }
    // Counts the handshakes the link sends, from its log on whichever thread sends them.
    void CountHandshakesSent()
    {
        NetworkCore::Logger::SetSink([this](NetworkCore::LinkLogLevel, const std::string& line) {
            // Relies on the wording of the link's log line; if that text changes, the count stays
            // at zero.
            if (line.starts_with("ProtobufProtocol::SendHandshake: AppVersionPVA")) {
                ++handshakesSent;
            }
        });
    }
    // Must be called after `InitializeConnectionType`, and again whenever the connection is
    // rebuilt, as the relay test does.
    void Subscribe()
    {
        manager->SubscribeToTransportStatusChange([this](ETransportStatus s) { statuses.Push(s); });
        manager->SubscribeToServerResponse([this](std::shared_ptr<const NetworkCore::ServerCallbackInfo> info) { messages.Push(info); });
        manager->SubscribeToReconnectionTimeout([this] { ++timeouts; });
    }
    // Ticks the link until the condition holds. The manual clock moves by `frame` per tick; waits
    // for socket traffic keep it still so that no time-out races the loopback.
    bool TickUntil(const std::function<bool()>& condition, std::chrono::milliseconds frame = 0ms)
    {
        return chaintest::WaitUntil([&] {
            manager->Tick();
            clock.Advance(frame);
            return condition();
        });
    }
    // Searches the whole recorded history, not the present state. To wait for a status that has
    // occurred before, clear `statuses` first, or this returns after a single tick.
    bool WaitForStatus(ETransportStatus status)
    {
        return TickUntil([&] {
            const auto values = statuses.Values();
            return std::find(values.begin(), values.end(), status) != values.end();
        });
    }
    // Leaves discovery out by naming the host directly. No port is given here; the stub's TCP port
    // is in the factory template.
    void ConnectOverWifi()
    {
        manager->InitializeConnectionType(NetworkConnectionType::WiFi);
        Subscribe();
        manager->TryConnect([&] {
            NetworkManager::ServerInfo host;
            host.set_name("stub");
            host.set_address("127.0.0.1");
            return host;
        }());
    }

    pvwstub::StubSettings settings;
    std::unique_ptr<pvwstub::StubServer> stub;
    NetworkCore::ProtocolFactoryTemplate factoryTemplate;
    // Declared before the manager that is given it, so it is destroyed later.
    engine::ManualClock clock;
    std::unique_ptr<NetworkManager> manager;
    chaintest::Recorder<ETransportStatus> statuses;
    chaintest::Recorder<std::shared_ptr<const NetworkCore::ServerCallbackInfo>> messages;
    int timeouts = 0;
    // Atomic because the log sink may run on a link thread while the test reads the count.
    std::atomic<std::size_t> handshakesSent{0};
};

TEST_F(LinkWithStubTest, DiscoveryFindsTheStubAndTheHandshakeMakesTheLinkReady)
{
    manager->InitializeConnectionType(NetworkConnectionType::WiFi);
    std::optional<NetworkManager::ServerInfo> found;
    manager->SubscribeToHostAvailable([&](const NetworkManager::ServerInfo& host) { found = host; });
    manager->StartScanningForHosts();
    ASSERT_TRUE(TickUntil([&] { return found.has_value(); }));
    EXPECT_EQ(found->name(), "PVW Stub#0");
    EXPECT_EQ(found->address(), "127.0.0.1");
    manager->StopScanningForHosts();
    // Subscribing before `TryConnect` is what lets the list below begin with Connecting.
    Subscribe();
    manager->TryConnect(*found);
    ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_Ready));
    // Compares the full list, so a skipped, repeated or swapped status fails as well.
    EXPECT_EQ(statuses.Values(), (std::vector<ETransportStatus>{ETransportStatus::ETransportStatus_Connecting,
                                     ETransportStatus::ETransportStatus_Connected, ETransportStatus::ETransportStatus_Authorizing,
                                     ETransportStatus::ETransportStatus_Ready}));
    EXPECT_EQ(manager->Protocol()->GetAppVersionPVW(), "stub-1.0");
    // The constructor cleared the tokens, so a filled one must come from this connection.
    EXPECT_FALSE(NetworkManager::SessionPVAToken().empty());
}

TEST_F(LinkWithStubTest, RequestsAreRecordedAndAnswersReachTheTypedCallbackInOrder)
{
    ConnectOverWifi();
    ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_Ready));
    EXPECT_EQ(manager->Protocol()->SendPingRequest(), 0);
    EXPECT_EQ(manager->Protocol()->SendControlEvent(Message::ControlTapSingle, "L", "W", "C"), 0);
    ASSERT_TRUE(stub->WaitForRequest(Message::ClientToServer_EventSet));
    ASSERT_TRUE(TickUntil([&] { return !messages.Values().empty(); }));
    EXPECT_EQ(messages.Values()[0]->ServerCallbackInfoType(), NetworkCore::EServerCallbackInfoType::EServerCallbackInfoType_PingResponse);
    const auto requests = stub->Requests();
    // The handshake comes before the requests made by the test, so it is the first the stub has
    // recorded.
    EXPECT_EQ(requests.front().Request, Message::ClientToServer_Authorization);
    EXPECT_NE(requests.back().Json.find("\"ControlUId\":\"C\""), std::string::npos);

    Message first;
    first.set_request(Message::ServerToClient_WindowOpaqueLevelSet);
    first.set_uintvalue(1);
    Message second = first;
    second.set_uintvalue(2);
    stub->Push(first);
    stub->Push(second);
    // Three is the ping answer plus the two pushes. Nothing ticks during this wait, so the
    // messages must arrive without the help of `Tick`.
    ASSERT_TRUE(messages.WaitForCount(3));
    const auto values = messages.Values();
    // A cast to a reference throws if the message has another type, which fails the test. The
    // values 1 and then 2 prove the order.
    EXPECT_EQ(dynamic_cast<const NetworkCore::ServerCallbackInfo_WindowOpaqueLevel&>(*values[1]).WindowOpaqueLevel(), 1u);
    EXPECT_EQ(dynamic_cast<const NetworkCore::ServerCallbackInfo_WindowOpaqueLevel&>(*values[2]).WindowOpaqueLevel(), 2u);
}

TEST_F(LinkWithStubTest, ARefusedHandshakeNeverMakesTheLinkReady)
{
    stub->SetRefuseHandshake(true);
    ConnectOverWifi();
    // The clock stands still here, so the timeout is reported because of the refusal and not
    // because time ran out.
    ASSERT_TRUE(TickUntil([&] { return timeouts > 0; }));
    const auto values = statuses.Values();
    // The history was not cleared since connecting, so this covers the whole attempt.
    EXPECT_EQ(std::find(values.begin(), values.end(), ETransportStatus::ETransportStatus_Ready), values.end());
}

TEST_F(LinkWithStubTest, ASilentServerGetsSevenHandshakesThenTheTimeout)
{
    CountHandshakesSent();
    stub->SetSilent(true);
    ConnectOverWifi();
    ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_Authorizing));
    // The link ticks only once the stub holds every handshake sent so far: the tick after the
    // seventh closes the link, and a handshake still queued for the socket then is dropped, a race
    // a loaded machine loses but the real 2 s between resends never does.
    ASSERT_TRUE(chaintest::WaitUntil([&] {
        // Returning early skips both the tick and the clock step, so the link's time is frozen
        // until the stub has caught up.
        if (stub->CountOf(Message::ClientToServer_Authorization) < handshakesSent) {
            return false;
        }
        manager->Tick();
        // At 16 ms a tick, the 2 s between two handshakes take 125 ticks.
        clock.Advance(16ms);
        return timeouts > 0;
    }));
    // Checked at both ends: what the link logged as sent and what the stub received.
    EXPECT_EQ(handshakesSent, 7u);
    EXPECT_EQ(stub->CountOf(Message::ClientToServer_Authorization), 7u);
}

TEST_F(LinkWithStubTest, DroppedLinkIsReportedAndTheManualRetryBringsItBack)
{
    ConnectOverWifi();
    ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_Ready));
    stub->DropLinks();
    ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_NotConnected));
    // Without this, the wait for Ready below would be met by the first connection's entry.
    statuses.Clear();
    // The retry falls due 2 s after the failure; time moves only until it has started.
    ASSERT_TRUE(TickUntil([&] { return !statuses.Values().empty(); }, 100ms));
    ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_Ready));
    // One handshake from the first connection and one from the retry.
    EXPECT_EQ(stub->CountOf(Message::ClientToServer_Authorization), 2u);
}

TEST_F(LinkWithStubTest, RelayPathSendsTheKeyFirstAndReconnectsWithTheReconnectionKey)
{
    manager->InitializeConnectionType(NetworkConnectionType::Internet);
    Subscribe();
    NetworkCore::ConnectionData data;
    data.Address = "127.0.0.1";
    data.Port = stub->RelayPort();
    // The same code as `ConnectionCode` in the stub's settings, so the relay accepts it.
    manager->TryConnect(data, "246-810");
    ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_Ready));

    // A rebuilt chain reconnects with the key derived from the session tokens.
    stub->DropLinks();
    ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_NotConnected));
    statuses.Clear();
    manager->InitializeConnectionType(NetworkConnectionType::Internet);
    // Needed again because the connection was rebuilt just above; without it no status would be
    // recorded.
    Subscribe();
    manager->ReconnectToCurrentHost([this] { ++timeouts; });
    ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_Ready));
    // Covers both connections: neither the code used first nor the key used for reconnecting was
    // turned down.
    EXPECT_EQ(stub->RefusedRelayKeys(), 0u);
}

TEST_F(LinkWithStubTest, RelayRefusesAWrongKey)
{
    manager->InitializeConnectionType(NetworkConnectionType::Internet);
    Subscribe();
    NetworkCore::ConnectionData data;
    data.Address = "127.0.0.1";
    data.Port = stub->RelayPort();
    manager->TryConnect(data, "wrong-code");
    // Waits without ticking, as the refusal happens in the stub. The link is ticked afterwards
    // until it reports the loss.
    ASSERT_TRUE(chaintest::WaitUntil([&] { return stub->RefusedRelayKeys() == 1; }));
    EXPECT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_NotConnected));
}

// Disposing the connection at each stage joins every link thread (run under ThreadSanitizer).
TEST_F(LinkWithStubTest, DisposingMidConnectMidHandshakeAndMidTrafficIsClean)
{
    // Stage 0 disposes right after the connect call, stage 1 while the handshake waits for a
    // silent server, stage 2 with a burst of pings under way.
    for (int stage = 0; stage < 3; ++stage) {
        statuses.Clear();
        // Also switches the stub back to answering for stage 2, which has to reach Ready.
        stub->SetSilent(stage == 1);
        ConnectOverWifi();
        if (stage == 1) {
            ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_Authorizing));
        }
        if (stage == 2) {
            ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_Ready));
            for (int i = 0; i < 200; ++i) {
                // The results are ignored: the aim is to have traffic in flight when the
                // connection is disposed.
                manager->Protocol()->SendPingRequest();
            }
        }
        manager->DisposeCurrentConnection();
        // The next round builds a new connection on the same manager, so disposal must leave it
        // usable.
        EXPECT_EQ(manager->Protocol(), nullptr);
    }
}

} // namespace

namespace {

TEST_F(LinkWithStubTest, TheStubSaysAndKeepsForwardedErrorsAndWidgetScreenshots)
{
    const auto folder = pva_test::UniqueTempPath("pvw-stub-screenshots");
    std::filesystem::create_directories(folder);
    // The fixture's stub was started before the screenshot folder was set, so both ends are
    // rebuilt, the manager being torn down first as in the destructor.
    manager.reset();
    stub.reset();
    settings.ScreenshotDir = folder;
    stub = std::make_unique<pvwstub::StubServer>(settings);
    // The new stub picks its free ports anew, so the template has to be refreshed before the
    // manager is built from it.
    factoryTemplate.Discovery.RequestPort = stub->DiscoveryPort();
    factoryTemplate.Discovery.ServerPort = stub->TcpPort();
    manager = std::make_unique<NetworkManager>("1.0", 3, "device-e2e", factoryTemplate, true, clock, settings.Keys);
    ConnectOverWifi();
    ASSERT_TRUE(WaitForStatus(ETransportStatus::ETransportStatus_Ready));
    const std::string jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "body";
    // The slash in the uid is deliberate, for the file name check below. The numbers 10, 900, 1070
    // and 100 must come back as left, top, right and bottom.
    const NetworkCore::WidgetScreenShotInfo shot("w/1", "3", "m1", "L", 7, 10, 900, 1070, 100, jpeg);
    EXPECT_EQ(manager->Protocol()->SendErrorLog("AX", "PVA d 2024.txt", "2024-03-05 10:20:30.456", "failed \n at Foo", 10001), 0);
    EXPECT_EQ(manager->Protocol()->SendWidgetScreenShot(&shot), 0);
    // The error log went out first on the same connection, so once the screenshot has arrived the
    // log has too.
    ASSERT_TRUE(stub->WaitForRequest(Message::ClientToServer_WidgetScreenShot));
    const auto logs = stub->Reports().ErrorLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].ErrorCode, "AX");
    // The line break inside the message must survive the trip unchanged.
    EXPECT_EQ(logs[0].Message, "failed \n at Foo");
    EXPECT_EQ(logs[0].LineCount, 10001u);
    const auto shots = stub->Reports().Screenshots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0].IsJpeg);
    EXPECT_EQ(shots[0].Orientation, "L");
    EXPECT_EQ((std::vector<std::uint32_t>{shots[0].Left, shots[0].Top, shots[0].Right, shots[0].Bottom}),
        (std::vector<std::uint32_t>{10, 900, 1070, 100}));
    // The peer's uid never reaches the file name as a path.
    EXPECT_EQ(shots[0].File, folder / "w_1-1.jpg");
    // Read in binary mode, so that no platform changes bytes before the comparison.
    std::ifstream written(shots[0].File, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, jpeg);
    std::filesystem::remove_all(folder);
}

} // namespace
