/*
 * Tests the framed TCP transport over real loopback connections. The transport reports statuses
 * and messages from its own thread into Recorders, while a RawPeer on the other end shows the
 * exact bytes sent and can write split or malformed frames. A test waits for an event first and
 * then compares whole status lists, which also catches reports that should not have come. Return
 * values follow one pattern: 0 for accepted, 1 for refused. The cases cover connecting, framing,
 * the ways a link ends, the relay key, destruction in mid-operation and the limit on queued sends.
 */
#include "link/transport/TCPIPTransportWithHeaders.h"

#include "link/transport/LinkTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using NetworkCore::Bytes;
using NetworkCore::ConnectionData;
using NetworkCore::ETransportStatus;
using NetworkCore::TCPIPTransportWithHeaders;
using NetworkCore::TcpTransportSettings;
using chaintest::Frame;
using chaintest::RawPeer;
using chaintest::Recorder;

constexpr auto None = ETransportStatus::ETransportStatus_None;
constexpr auto NotConnected = ETransportStatus::ETransportStatus_NotConnected;
constexpr auto Connecting = ETransportStatus::ETransportStatus_Connecting;
constexpr auto Connected = ETransportStatus::ETransportStatus_Connected;

class TcpTransportTest : public ::testing::Test {
protected:
    // Handlers are added before any Connect, so the first Connecting status is not missed.
    void Make(TcpTransportSettings settings = {})
    {
        transport = std::make_unique<TCPIPTransportWithHeaders>(settings);
        transport->transportStatusChanged.Add([this](ETransportStatus s) { statuses.Push(s); });
        transport->serverCallback.Add([this](const Bytes& m) { messages.Push(m); });
    }
    // A failed ASSERT here leaves only this helper, not the test that called it.
    void ConnectToPeer()
    {
        Make();
        ASSERT_EQ(transport->Connect(peer.Host()), 0);
        ASSERT_TRUE(statuses.WaitForValue(Connected));
        // The client can report Connected before the peer's accept handler has run, so both sides
        // are waited for.
        ASSERT_TRUE(peer.WaitAccepted());
    }

    RawPeer peer;
    Recorder<ETransportStatus> statuses;
    Recorder<Bytes> messages;
    // Declared last and so destroyed first, while the recorders and the peer its handlers and
    // socket use still exist.
    std::unique_ptr<TCPIPTransportWithHeaders> transport;
};

TEST_F(TcpTransportTest, ConnectsToNumericAddressAndReportsConnectingThenConnected)
{
    ConnectToPeer();
    EXPECT_EQ(statuses.Values(), (std::vector<ETransportStatus>{Connecting, Connected}));
    EXPECT_EQ(transport->GetServerHost(), "127.0.0.1");
    EXPECT_EQ(transport->GetTransportStatus(), Connected);
}

TEST_F(TcpTransportTest, SendWritesOneFrameEachInCallOrder)
{
    ConnectToPeer();
    EXPECT_EQ(transport->Send({1, 2, 3}), 0);
    EXPECT_EQ(transport->Send({}), 0);
    EXPECT_EQ(transport->Send({9}), 0);
    // An empty message still travels as a four-byte header, so the stream is 7 + 4 + 5 = 16 bytes.
    const Bytes expected = [] {
        Bytes all = Frame({1, 2, 3});
        for (const auto& f : {Frame({}), Frame({9})}) {
            all.insert(all.end(), f.begin(), f.end());
        }
        return all;
    }();
    ASSERT_TRUE(peer.WaitReceived(expected.size()));
    EXPECT_EQ(peer.Received(), expected);
}

TEST_F(TcpTransportTest, SendFromManyThreadsNeverInterleavesFrames)
{
    ConnectToPeer();
    constexpr int kThreads = 4;
    constexpr int kFrames = 200;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < kFrames; ++i) {
                transport->Send(Bytes(100, static_cast<std::uint8_t>(t)));
            }
        });
    }
    for (auto& s : senders) {
        s.join();
    }
    // Each frame is 4 header bytes plus 100 body bytes, so 800 frames make 83200 bytes.
    const std::size_t total = kThreads * kFrames * 104;
    ASSERT_TRUE(peer.WaitReceived(total));
    NetworkCore::FrameReader reader(1024);
    const Bytes received = peer.Received();
    int frames = 0;
    reader.Feed(received.data(), received.size(), [&](Bytes&& f) {
        ++frames;
        EXPECT_EQ(f.size(), 100u);
        // Each sender fills its frames with its own number, so a frame with mixed bytes would
        // reveal interleaved writes. The order between threads is left open.
        EXPECT_TRUE(std::all_of(f.begin(), f.end(), [&](std::uint8_t b) { return b == f[0]; }));
    });
    EXPECT_EQ(frames, kThreads * kFrames);
}

TEST_F(TcpTransportTest, ReceivedFramesArriveWholeAndInOrder)
{
    ConnectToPeer();
    Bytes two = Frame({1, 2});
    const Bytes second = Frame({});
    two.insert(two.end(), second.begin(), second.end());
    peer.Write(two);
    const Bytes big = Frame(Bytes(5000, 3));
    // Sends only half of the four-byte length, 88 13 of 88 13 00 00, so the reader has to keep a
    // partial header between reads. The later cut at 2000 falls inside the body.
    peer.Write(Bytes(big.begin(), big.begin() + 2));
    ASSERT_TRUE(messages.WaitForCount(2));
    peer.Write(Bytes(big.begin() + 2, big.begin() + 2000));
    peer.Write(Bytes(big.begin() + 2000, big.end()));
    ASSERT_TRUE(messages.WaitForCount(3));
    const auto got = messages.Values();
    EXPECT_EQ(got[0], (Bytes{1, 2}));
    EXPECT_TRUE(got[1].empty());
    EXPECT_EQ(got[2], Bytes(5000, 3));
}

TEST_F(TcpTransportTest, BadFrameLengthsDropTheLinkWithALogLine)
{
    struct Case {
        Bytes header;
        const char* logText;
    };
    // Lengths are little-endian and signed: FE FF FF FF reads as -2, and 00 00 00 05 as
    // 0x05000000, or 83886080, which is above the maximum of 1048576.
    for (const auto& c : {Case{{0xFE, 0xFF, 0xFF, 0xFF}, "negative frame length -2"},
             Case{{0x00, 0x00, 0x00, 0x05}, "is above the maximum of 1048576 bytes"}}) {
        chaintest::LinkLogCapture log;
        // A new peer for each case, because WaitPeerClosed() stays true after the first close.
        RawPeer localPeer;
        Recorder<ETransportStatus> seen;
        TcpTransportSettings settings;
        settings.MaxFrameLength = 1024 * 1024;
        // Declared after the recorder, the peer and the log capture, so it is destroyed before
        // them.
        TCPIPTransportWithHeaders tcp(settings);
        tcp.transportStatusChanged.Add([&](ETransportStatus s) { seen.Push(s); });
        ASSERT_EQ(tcp.Connect(localPeer.Host()), 0);
        ASSERT_TRUE(seen.WaitForValue(Connected));
        ASSERT_TRUE(localPeer.WaitAccepted());
        localPeer.Write(c.header);
        ASSERT_TRUE(seen.WaitForValue(NotConnected)) << c.logText;
        // Checked without waiting, which relies on the line being logged before NotConnected is
        // reported.
        EXPECT_TRUE(log.HasLineContaining(c.logText));
        EXPECT_TRUE(localPeer.WaitPeerClosed());
        EXPECT_EQ(tcp.Send({1}), 1);
    }
}

TEST_F(TcpTransportTest, PeerClosingReportsNotConnectedAloneAndAllowsANewConnect)
{
    ConnectToPeer();
    peer.CloseConnections();
    ASSERT_TRUE(statuses.WaitForValue(NotConnected));
    // A link that was up ends with NotConnected alone; None follows only when an attempt to
    // connect fails.
    EXPECT_EQ(statuses.Values(), (std::vector<ETransportStatus>{Connecting, Connected, NotConnected}));
    EXPECT_EQ(transport->Send({1}), 1);
    // The attempt is forgotten, so the same transport can connect again.
    EXPECT_EQ(transport->Connect(peer.Host()), 0);
    EXPECT_TRUE(peer.WaitAccepted(2));
}

TEST_F(TcpTransportTest, DisconnectReportsNothingClearsTheHostAndClosesTheSocket)
{
    ConnectToPeer();
    EXPECT_EQ(transport->Disconnect(), 0);
    EXPECT_EQ(transport->GetServerHost(), "");
    EXPECT_TRUE(peer.WaitPeerClosed());
    EXPECT_EQ(transport->Send({1}), 1);
    // Unlike a drop or a close by the peer, a requested Disconnect adds no status.
    EXPECT_EQ(statuses.Values(), (std::vector<ETransportStatus>{Connecting, Connected}));
}

TEST_F(TcpTransportTest, ReconnectTimeoutClosesTheSocketAndStopsTheSocketThreadUntilTheNextConnect)
{
    ConnectToPeer();
    EXPECT_TRUE(transport->HasSocketThread());
    EXPECT_EQ(transport->ReconnectTimeout(), 0);
    // No wait here: the socket thread must be gone by the time ReconnectTimeout returns.
    EXPECT_FALSE(transport->HasSocketThread());
    EXPECT_TRUE(peer.WaitPeerClosed());
    EXPECT_EQ(transport->Send({1}), 1);
    // Bytes the peer sends now reach no one.
    peer.Write(Frame({7}));
    EXPECT_EQ(transport->Connect(peer.Host()), 0);
    ASSERT_TRUE(peer.WaitAccepted(2));
    EXPECT_TRUE(transport->HasSocketThread());
    EXPECT_TRUE(messages.Values().empty());
}

TEST_F(TcpTransportTest, DropLinkClosesTheSocketAndReportsNotConnected)
{
    ConnectToPeer();
    // Closes the socket as Disconnect does, but reports it, so listeners learn that the link is
    // gone.
    transport->DropLink();
    ASSERT_TRUE(statuses.WaitForValue(NotConnected));
    EXPECT_TRUE(peer.WaitPeerClosed());
    EXPECT_EQ(statuses.Values(), (std::vector<ETransportStatus>{Connecting, Connected, NotConnected}));
    EXPECT_EQ(transport->Send({1}), 1);
}

TEST_F(TcpTransportTest, NoServerListeningFailsAfterTheConnectWait)
{
    TcpTransportSettings settings;
    // Shortens the connect wait so that the failure arrives quickly.
    settings.ConnectTimeout = 200ms;
    Make(settings);
    ASSERT_EQ(transport->Connect("127.0.0.1:" + std::to_string(chaintest::FreeTcpPort())), 0);
    // None is the last report of a failed attempt, so the list is complete once it appears.
    ASSERT_TRUE(statuses.WaitForValue(None));
    EXPECT_EQ(statuses.Values(), (std::vector<ETransportStatus>{Connecting, NotConnected, None}));
}

TEST_F(TcpTransportTest, NameWithoutAddressFailsWithResolveError)
{
    chaintest::LinkLogCapture log;
    Make();
    // The host part before the colon is empty, but the port belongs to a listening peer, so the
    // failure comes from the name and not from the port.
    ASSERT_EQ(transport->Connect(":" + std::to_string(peer.Port())), 0);
    ASSERT_TRUE(statuses.WaitForValue(None));
    EXPECT_EQ(statuses.Values(), (std::vector<ETransportStatus>{Connecting, NotConnected, None}));
    EXPECT_TRUE(log.HasLineContaining("Failed to resolve host name"));
}

TEST_F(TcpTransportTest, RefusesHostWithoutPortAndASecondConnect)
{
    Make();
    // Both malformed hosts are refused before an attempt starts, which is why the valid Connect
    // further down is still accepted.
    EXPECT_EQ(transport->Connect("127.0.0.1"), 1);
    EXPECT_EQ(transport->Connect("127.0.0.1:http"), 1);
    EXPECT_EQ(transport->Send({1}), 1);
    ASSERT_EQ(transport->Connect(peer.Host()), 0);
    // While an attempt exists, Connect with a host string is refused; Connect with ConnectionData
    // replaces it instead.
    EXPECT_EQ(transport->Connect(peer.Host()), 1);
    ASSERT_TRUE(statuses.WaitForValue(Connected));
}

TEST_F(TcpTransportTest, RelaySendsTheKeyFirstThenFramesWithNoGap)
{
    Make();
    ConnectionData data;
    data.Address = "127.0.0.1";
    data.Port = peer.Port();
    data.ConnectionKey = "0123456789abcdef0123456789abcdef";
    ASSERT_EQ(transport->Connect(data), 0);
    ASSERT_TRUE(statuses.WaitForValue(Connected));
    ASSERT_EQ(transport->Send({7, 7}), 0);
    // The key goes out raw, with no length in front. The peer should see 32 key bytes followed by
    // a 6-byte frame, 38 bytes in all.
    Bytes expected(data.ConnectionKey.begin(), data.ConnectionKey.end());
    const Bytes frame = Frame({7, 7});
    expected.insert(expected.end(), frame.begin(), frame.end());
    ASSERT_TRUE(peer.WaitReceived(expected.size()));
    EXPECT_EQ(peer.Received(), expected);
}

TEST_F(TcpTransportTest, SecondRelayConnectReplacesTheRunningOneQuietly)
{
    Make();
    ConnectionData data;
    data.Address = "127.0.0.1";
    data.Port = peer.Port();
    data.ConnectionKey = "k";
    ASSERT_EQ(transport->Connect(data), 0);
    ASSERT_TRUE(statuses.WaitForValue(Connected));
    ASSERT_EQ(transport->Connect(data), 0);
    ASSERT_TRUE(peer.WaitAccepted(2));
    // Waits for a count, because Connected is already in the list from the first attempt and
    // waiting for the value would return at once.
    ASSERT_TRUE(statuses.WaitForCount(4));
    EXPECT_TRUE(peer.WaitPeerClosed());
    // The replaced attempt ends without a report: no NotConnected.
    EXPECT_EQ(statuses.Values(), (std::vector<ETransportStatus>{Connecting, Connected, Connecting, Connected}));
}

// Destroying the transport at any point joins its thread; run under ThreadSanitizer.
TEST_F(TcpTransportTest, DestroyingMidConnectMidReadAndMidWriteIsClean)
{
    // Stage 0 destroys the transport without waiting for the connection, stage 1 after the peer
    // has been told to send a frame, and stage 2 also after 100 sends of 1000 bytes.
    for (int stage = 0; stage < 3; ++stage) {
        Make();
        ASSERT_EQ(transport->Connect(peer.Host()), 0);
        if (stage >= 1) {
            ASSERT_TRUE(statuses.WaitForValue(Connected));
            peer.Write(Frame(Bytes(3000, 1)));
        }
        if (stage == 2) {
            for (int i = 0; i < 100; ++i) {
                transport->Send(Bytes(1000, 2));
            }
        }
        // Destroyed before the list is cleared, so no late status from this round can slip into
        // the next one.
        transport.reset();
        statuses.Clear();
    }
}

} // namespace

// A desktop that accepts nothing and so reads nothing: once the kernel's buffers fill, what the app
// sends waits in the transport, which drops the link at its bound instead of growing.
TEST_F(TcpTransportTest, APeerThatStopsReadingHasItsLinkDroppedAtTheSendBound)
{
    struct Case {
        const char* name;
        TcpTransportSettings settings;
        std::size_t frameBytes;
    };
    // Each settings object lowers one limit and leaves the other at its default. With 64 KiB
    // frames, 1 MiB is about 16 queued frames, against 50 for the count limit.
    TcpTransportSettings byBytes;
    byBytes.MaxQueuedSendBytes = 1 << 20;
    TcpTransportSettings byCount;
    byCount.MaxQueuedSendFrames = 50;
    for (const Case& c : {Case{"bytes", byBytes, 64 * 1024}, Case{"count", byCount, 64 * 1024}}) {
        SCOPED_TRACE(c.name);
        chaintest::LinkLogCapture log;
        asio::io_context io;
        // Nothing calls accept on this socket. The kernel still completes the handshake for a
        // listening socket, so the client reports Connected while no one reads.
        asio::ip::tcp::acceptor deaf(io, asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
        statuses.Clear();
        Make(c.settings);
        ASSERT_EQ(transport->Connect("127.0.0.1:" + std::to_string(deaf.local_endpoint().port())), 0);
        ASSERT_TRUE(statuses.WaitForValue(Connected));
        // Bounded: far more than the loopback buffers and the bound together.
        int refusedAt = -1;
        // Stops at the first refused send. The cap of 4000 frames of 64 KiB, 250 MiB in all, keeps
        // the loop finite if no limit applies.
        for (int i = 0; i < 4000 && refusedAt < 0; ++i) {
            if (transport->Send(Bytes(c.frameBytes, 7)) != 0) {
                refusedAt = i;
            }
        }
        EXPECT_GE(refusedAt, 0);
        EXPECT_TRUE(statuses.WaitForValue(NotConnected));
        EXPECT_TRUE(log.HasLineContaining("sent to it; dropping the link"));
        // Ends the transport's thread before the log capture and the listening socket of this
        // round go out of scope.
        transport.reset();
    }
}
