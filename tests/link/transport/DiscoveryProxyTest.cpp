/*
 * Drives the discovery proxy between a real UDP socket on loopback, which plays the desktop, and a
 * fake inner transport that only records connect calls. Datagrams travel in real time, while waits
 * and time-outs follow a manual clock that moves 16 ms per frame, so tests can assert when a
 * request, a retry or a time-out happens. Each test starts a search, a reconnect or a manual
 * connect, feeds in answers or status changes, and then checks the recorded calls, the search mode
 * and the times at which the time-out callback ran.
 */
#include "link/discovery/UDPAutomaticServerSearcherTransportProxy.h"

#include "link/codec/WireCodec.h"
#include "link/transport/FakeTransport.h"
#include "link/transport/LinkTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using NetworkCore::DiscoverySettings;
using NetworkCore::ETransportStatus;
using NetworkCore::UDPAutomaticServerSearcherTransportProxy;
using Mode = NetworkCore::ITransport::EServerSearchMode;
using Pavox::Network::Proto::UdpMessage;
using chaintest::FakeTransport;

// A stand-in desktop on loopback: receives discovery requests and sends answers.
class UdpDesktop {
public:
    // Port 0 lets the system pick a free port, which Port() then reads back for the fixture's
    // RequestPort.
    UdpDesktop() : socket_(io_, asio::ip::udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)) {}
    std::uint16_t Port() const { return socket_.local_endpoint().port(); }

    // Waits (bounded) for one datagram and returns its bytes.
    std::optional<chaintest::Bytes> Receive()
    {
        // Without non-blocking mode a missing datagram would hang the test inside receive, and the
        // limit of WaitUntil would never be reached.
        socket_.non_blocking(true);
        chaintest::Bytes datagram(1024);
        std::optional<chaintest::Bytes> result;
        chaintest::WaitUntil([&] {
            asio::error_code ec;
            const auto count = socket_.receive(asio::buffer(datagram), 0, ec);
            if (!ec) {
                // Cuts the 1024-byte buffer to the bytes received, so that a caller can compare
                // the whole datagram.
                datagram.resize(count);
                result = datagram;
                return true;
            }
            return false;
        });
        return result;
    }
    void Answer(std::uint16_t port, const std::string& name, const std::string& claimedAddress,
        int request = UdpMessage::ServerAuthorization)
    {
        UdpMessage answer;
        answer.set_request(request);
        answer.mutable_info()->set_name(name);
        answer.mutable_info()->set_address(claimedAddress);
        const auto bytes = NetworkCore::WireCodec::SerializeToBytes(answer).bytes;
        socket_.send_to(asio::buffer(bytes), asio::ip::udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port));
    }

private:
    // Declared before the socket, which is built on it and has to be destroyed first.
    asio::io_context io_;
    asio::ip::udp::socket socket_;
};

class DiscoveryProxyTest : public ::testing::Test {
protected:
    DiscoveryProxyTest()
    {
        settings.BroadcastAddresses = {"127.0.0.1"};
        settings.RequestPort = desktop.Port();
        settings.ListenAddress = "127.0.0.1";
        settings.AnswerPort = chaintest::FreeUdpPort();
        proxy = std::make_unique<UDPAutomaticServerSearcherTransportProxy>(clock, settings);
        proxy->SetTransport(&inner);
        // Stores the manual clock's time of each time-out, so tests can check both how many there
        // were and when.
        proxy->SubscribeToReconnectionTimeout([this] { timeouts.push_back(Now()); });
    }
    std::chrono::milliseconds Now() const { return std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now()); }
    // Ticks before moving the clock, so the first frame runs at time 0 and Now() read after a
    // frame is 16 ms later than the time its tick saw.
    void Frame()
    {
        proxy->Tick();
        clock.Advance(16ms);
    }
    // Takes an absolute clock time, not a duration. RunUntil(300ms) from 0 ticks last at 288 ms
    // and leaves the clock at 304 ms.
    void RunUntil(std::chrono::milliseconds until)
    {
        while (clock.Now() < until) {
            Frame();
        }
    }
    // Ticks (without moving the clock much) until the condition holds; datagrams arrive in real time.
    bool TickUntil(const std::function<bool()>& condition)
    {
        return chaintest::WaitUntil([&] {
            proxy->Tick();
            return condition();
        });
    }

    UdpDesktop desktop;
    DiscoverySettings settings;
    engine::ManualClock clock;
    FakeTransport inner;
    // Declared after the clock and the inner transport it is handed, so it is destroyed while both
    // still exist.
    std::unique_ptr<UDPAutomaticServerSearcherTransportProxy> proxy;
    std::vector<std::chrono::milliseconds> timeouts;
};

TEST_F(DiscoveryProxyTest, SearchSendsTheRequestAtOnceAndThenEverySecond)
{
    proxy->StartSearchingServers(nullptr);
    EXPECT_EQ(proxy->GetServerSearchMode(), Mode::BROADCAST);
    // No tick has run yet, so this datagram can only have been sent by StartSearchingServers
    // itself.
    const auto first = desktop.Receive();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (chaintest::Bytes{0x08, 0x01}));
    // The last tick before 3010 ms is at 3008 ms, the first one past three seconds, so the request
    // due at 3 s is counted along with those at 0, 1 and 2 s.
    RunUntil(3010ms);
    EXPECT_EQ(proxy->BroadcastCount(), 4);
    // The first datagram was already taken above; these are the other three of the four.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(desktop.Receive());
    }
    proxy->StopSearchingServers();
    RunUntil(6000ms);
    EXPECT_EQ(proxy->BroadcastCount(), 4);
}

TEST_F(DiscoveryProxyTest, SearchingStopsSendingAfterItsBound)
{
    settings.MaxBroadcastsPerSearch = 3;
    // The settings are handed over at construction, so the new bound needs a new proxy. It gets no
    // inner transport or time-out callback, as only its requests are counted.
    proxy = std::make_unique<UDPAutomaticServerSearcherTransportProxy>(clock, settings);
    proxy->StartSearchingServers(nullptr);
    RunUntil(10s);
    EXPECT_EQ(proxy->BroadcastCount(), 3);
}

TEST_F(DiscoveryProxyTest, EveryAnswerIsReportedWithTheSendersRealAddress)
{
    std::vector<UdpMessage::ServerInfo> found;
    proxy->StartSearchingServers([&](const UdpMessage::ServerInfo& info) { found.push_back(info); });
    // The first answer claims another address and the second claims none, yet both must be
    // reported with the loopback address. They also share a name, so repeated answers are not
    // merged. The third carries a different request and must not show up.
    desktop.Answer(settings.AnswerPort, "Desk", "127.0.2.3");
    desktop.Answer(settings.AnswerPort, "Desk", "");
    desktop.Answer(settings.AnswerPort, "Other", "x", UdpMessage::SearchingServers);
    ASSERT_TRUE(TickUntil([&] { return found.size() >= 2; }));
    for (const auto& info : found) {
        EXPECT_EQ(info.name(), "Desk");
        EXPECT_EQ(info.address(), "127.0.0.1");
    }
    // A plain search only reports what it finds; connecting is left to the caller.
    EXPECT_TRUE(inner.Calls().empty());
}

TEST_F(DiscoveryProxyTest, ReconnectWithNoAnswerTimesOutAtTheTickAfterTheTenthRequest)
{
    ASSERT_EQ(proxy->Reconnect("127.0.0.1"), 0);
    EXPECT_EQ(proxy->GetServerSearchMode(), Mode::BROADCASTRECONNECT);
    // Runs well past the expected time-out to show that it is raised once and not repeated.
    RunUntil(15s);
    ASSERT_EQ(timeouts.size(), 1u);
    // The ten requests go out at 0 to 9 s, so the time-out falls just after 9 s, within a few 16
    // ms frames.
    EXPECT_GT(timeouts[0], 9000ms);
    EXPECT_LT(timeouts[0], 9100ms);
    EXPECT_EQ(proxy->BroadcastCount(), 10);
    EXPECT_FALSE(proxy->IsSearching());
    EXPECT_EQ(inner.TransportStatus(), ETransportStatus::ETransportStatus_NotConnected);
}

// Without a discovery answer the remembered host is tried directly after waits doubling from
// 250 ms to 4 s; a failed try keeps the search and its time limit, so the app still gives up.
TEST_F(DiscoveryProxyTest, ReconnectWithNoAnswerTriesTheRememberedHostWithDoublingWaits)
{
    const std::string call = "Connect 127.0.0.1:25565";
    proxy->Reconnect("127.0.0.1");
    std::vector<std::chrono::milliseconds> waits;
    auto since = Now();
    // Ends at the first time-out; the 15 s limit keeps the loop finite if none comes.
    while (timeouts.empty() && Now() < 15s) {
        const auto before = inner.CountOf(call);
        Frame();
        // A higher count means this frame started a direct try. It is failed at once, so the next
        // wait is measured from here.
        if (inner.CountOf(call) > before) {
            waits.push_back(Now() - since);
            EXPECT_EQ(proxy->GetServerSearchMode(), Mode::BROADCASTRECONNECT);
            inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
            EXPECT_TRUE(proxy->IsSearching()) << "a failed direct try ended the reconnect's search";
            since = Now();
        }
    }
    const std::vector<std::chrono::milliseconds> expected{250ms, 500ms, 1000ms, 2000ms, 4000ms};
    // The five waits add up to 7750 ms, so all of them fit before the time-out just after 9 s.
    ASSERT_GE(waits.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_GE(waits[i], expected[i]) << "try " << i;
        // The 40 ms cover rounding up to a tick and the clock step inside Frame: a try due at 250
        // ms runs at the 256 ms tick and is measured at 272 ms.
        EXPECT_LT(waits[i], expected[i] + 40ms) << "try " << i;
    }
    ASSERT_EQ(timeouts.size(), 1u);
    EXPECT_LT(timeouts[0], 9100ms);
}

TEST_F(DiscoveryProxyTest, ADirectTryThatConnectsEndsTheSearch)
{
    proxy->Reconnect("127.0.0.1");
    // Long enough for the first direct try, due after 250 ms, and too short for a time-out.
    RunUntil(300ms);
    ASSERT_EQ(inner.CountOf("Connect 127.0.0.1:25565"), 1u);
    inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    EXPECT_FALSE(proxy->IsSearching());
    RunUntil(20s);
    EXPECT_TRUE(timeouts.empty());
    EXPECT_EQ(inner.CountOf("Connect 127.0.0.1:25565"), 1u);
}

TEST_F(DiscoveryProxyTest, ReconnectMatchesTheRememberedHostBySubstring)
{
    // An answer from 127.0.0.1 matches a remembered 127.0.0.10, as the substring rule says.
    proxy->Reconnect("127.0.0.10");
    // The clock stands still from here on, so the connect below comes from the answer and not from
    // the 250 ms direct try.
    desktop.Answer(settings.AnswerPort, "Desk", "");
    ASSERT_TRUE(TickUntil([&] { return !inner.Calls().empty(); }));
    // The connect goes to the remembered host, not to the address that answered.
    EXPECT_EQ(inner.Calls(), (std::vector<std::string>{"Connect 127.0.0.10:25565"}));
    EXPECT_FALSE(proxy->IsSearching());
}

TEST_F(DiscoveryProxyTest, ManualModeRetriesTwoSecondsAfterEachFailureThenTimesOut)
{
    ASSERT_EQ(proxy->Connect("127.0.0.1"), 0);
    EXPECT_EQ(proxy->GetServerSearchMode(), Mode::MANUAL);
    // Each attempt fails at once here; the retry waits 2 s after the failure.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        EXPECT_EQ(inner.CountOf("Connect 127.0.0.1:25565"), static_cast<std::size_t>(attempt));
        inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
        Frame();
        const auto failedAt = Now();
        // After the fifth failure no sixth try comes, so the time-out has to end this loop as
        // well.
        while (inner.CountOf("Connect 127.0.0.1:25565") == static_cast<std::size_t>(attempt) && timeouts.empty()) {
            Frame();
        }
        if (attempt < 5) {
            EXPECT_GT(Now() - failedAt, 2000ms);
            EXPECT_LT(Now() - failedAt, 2100ms);
        }
    }
    ASSERT_EQ(timeouts.size(), 1u);
    EXPECT_EQ(inner.CountOf("Connect 127.0.0.1:25565"), 5u);
    // The time-out repeats about every 2 s while the chain lives.
    const auto first = timeouts[0];
    // Two more 2 s intervals fit into 4100 ms, which makes three time-outs with the first.
    RunUntil(first + 4100ms);
    EXPECT_EQ(timeouts.size(), 3u);
}

TEST_F(DiscoveryProxyTest, AConnectedLinkResetsTheManualBudget)
{
    proxy->Connect("127.0.0.1");
    inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    RunUntil(2100ms);
    EXPECT_EQ(inner.CountOf("Connect 127.0.0.1:25565"), 2u);
    inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    // Runs far beyond the span of a full set of failed attempts, so a chain still alive would have
    // shown up as a time-out.
    RunUntil(20s);
    EXPECT_TRUE(timeouts.empty());
}

TEST_F(DiscoveryProxyTest, EmptyManualHostIsRefused)
{
    // A non-zero result reports the refusal, and the mode stays NONE, so no retry chain is
    // started.
    EXPECT_EQ(proxy->Connect(""), 1);
    EXPECT_EQ(proxy->GetServerSearchMode(), Mode::NONE);
    EXPECT_TRUE(inner.Calls().empty());
}

TEST_F(DiscoveryProxyTest, LostLinkWhileSearchingStartsANewSearch)
{
    proxy->Reconnect("127.0.0.1");
    // No direct try is under way at time 0, so this counts as a lost link and the mode falls back
    // to BROADCAST. A failed direct try would have kept BROADCASTRECONNECT.
    inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    EXPECT_EQ(proxy->GetServerSearchMode(), Mode::BROADCAST);
    EXPECT_TRUE(proxy->IsSearching());
}

// The desktop comes back while a direct try to it is still under way: its answer must not start a
// second connect (the transport refuses one while a try runs, and the search would have ended with
// nothing left to connect); the try failing leaves the reconnect searching and the next answer connects.
TEST_F(DiscoveryProxyTest, AnAnswerDuringADirectTryWaitsForItAndTheNextAnswerConnects)
{
    const std::string call = "Connect 127.0.0.1:25565";
    proxy->Reconnect("127.0.0.1");
    RunUntil(300ms);
    ASSERT_EQ(inner.CountOf(call), 1u);
    desktop.Answer(settings.AnswerPort, "Desk", "127.0.0.1");
    // Thirty frames move the clock by 480 ms and give the datagram real time to arrive and be
    // handled.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_EQ(inner.CountOf(call), 1u) << "a second connect while the first runs";
    EXPECT_TRUE(proxy->IsSearching());
    inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    EXPECT_TRUE(proxy->IsSearching());
    desktop.Answer(settings.AnswerPort, "Desk", "127.0.0.1");
    // TickUntil does not move the clock, so the next timed direct try cannot come due; the second
    // connect is caused by the new answer.
    ASSERT_TRUE(TickUntil([&] { return inner.CountOf(call) == 2u; }));
    EXPECT_FALSE(proxy->IsSearching());
    inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    RunUntil(15s);
    EXPECT_TRUE(timeouts.empty());
    EXPECT_EQ(inner.CountOf(call), 2u);
}

TEST_F(DiscoveryProxyTest, TimeoutRaisedOnAnotherThreadRunsAtTheNextTick)
{
    std::thread other([&] { proxy->ReconnectTimeout(); });
    // Joining first proves that the callback was held back for the tick, and not merely late.
    other.join();
    EXPECT_TRUE(timeouts.empty());
    Frame();
    EXPECT_EQ(timeouts.size(), 1u);
}

TEST_F(DiscoveryProxyTest, ListenerThatCannotBindLogsAndStillTimesOut)
{
    chaintest::LinkLogCapture log;
    asio::io_context io;
    // Holds the answer port, so the proxy's own bind fails. The log line is expected right after
    // Reconnect, before any tick.
    asio::ip::udp::socket blocker(io, asio::ip::udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), settings.AnswerPort));
    proxy->Reconnect("127.0.0.1");
    EXPECT_TRUE(log.HasLineContaining("CannotStartUdpServer"));
    RunUntil(10s);
    EXPECT_EQ(timeouts.size(), 1u);
}

} // namespace
