// The app's side of the link against a desktop that breaks the rules, on loopback. Run under
// AddressSanitizer by the sanitizer build: nothing crashes, the live heap stays within a stated
// bound and the link ends each time.
#include "link/codec/WireCodec.h"
#include "link/manager/NetworkManager.h"
#include "link/transport/LinkTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Message = Pavox::Network::Proto::TcpMessage;
using NetworkCore::Bytes;
using NetworkCore::ETransportStatus;
using NetworkCore::NetworkManager;

using chaintest::LiveHeapBytes;

Bytes Framed(Message message) { return chaintest::Frame(NetworkCore::WireCodec::SerializeToBytes(message).bytes); }

// Builds the answer that lets the client finish its handshake, framed so that a test can put more
// traffic right behind it.
Bytes PassedHandshake()
{
    Message reply;
    reply.set_request(Message::ServerToClient_AuthorizationResponse);
    auto* auth = reply.mutable_authinfo();
    auth->set_authstate(Message::Authorization_Passed);
    for (auto* text : {auth->mutable_appversionpvw(), auth->mutable_appversionpva(), auth->mutable_controlmacrotype(), auth->mutable_deviceuid(),
             auth->mutable_devicehardwareinfo(), auth->mutable_devicesoftwareinfo(), auth->mutable_sessionid()}) {
        *text = "";
    }
    return Framed(reply);
}

// A desktop that, once the client's first bytes arrive, writes `chunk` again and again until
// `total` bytes are out or the client closes, then reads until the client closes.
class HostileDesktop {
public:
    HostileDesktop(Bytes chunk, std::size_t total, bool closeWhenDone = false)
        : chunk_(std::move(chunk)), total_(total), closeWhenDone_(closeWhenDone),
          acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0))
    {
        // Accepts a single client. The accept is queued before the thread starts, as run() returns
        // at once when it has no work.
        acceptor_.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error) {
                return;
            }
            socket_.emplace(std::move(socket));
            Read();
        });
        thread_ = std::thread([this] { io_.run(); });
    }
    ~HostileDesktop()
    {
        // The sockets belong to the io thread, so they are closed there. Closing ends the pending
        // operations with an error, run() runs out of work and the join can return.
        asio::post(io_, [this] {
            asio::error_code ignored;
            acceptor_.close(ignored);
            if (socket_) {
                socket_->close(ignored);
            }
        });
        thread_.join();
    }
    std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }
    // The client closed the link.
    bool WaitClientClosed() { return closed_.WaitForCount(1); }
    bool WaitReceivedSomething() { return received_.WaitForCount(1); }

private:
    // Keeps reading while the writes go on, since a failed read is how the client's close is
    // noticed. The bytes themselves are dropped.
    void Read()
    {
        socket_->async_read_some(asio::buffer(buffer_), [this](const asio::error_code& error, std::size_t) {
            if (error) {
                closed_.Push(1);
                return;
            }
            // Only the first read starts the writing; a second chain would overlap writes on the
            // same socket.
            if (!writing_) {
                writing_ = true;
                received_.Push(1);
                Write();
            }
            Read();
        });
    }
    // Has one write under way at a time. The total is checked between chunks only, so the last
    // chunk goes out whole, and a total of 0 sends nothing.
    void Write()
    {
        if (written_ >= total_) {
            if (closeWhenDone_) {
                asio::error_code ignored;
                // Closes the sending side only, so the client sees the end of the stream while
                // Read can still notice the client closing.
                socket_->shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
            }
            return;
        }
        // The buffer refers to the member chunk, which stays alive and unchanged until the write
        // has finished.
        asio::async_write(*socket_, asio::buffer(chunk_), [this](const asio::error_code& error, std::size_t count) {
            written_ += count;
            if (!error) {
                Write();
            }
        });
    }

    const Bytes chunk_;
    const std::size_t total_;
    const bool closeWhenDone_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::optional<asio::ip::tcp::socket> socket_;
    std::array<std::uint8_t, 64 * 1024> buffer_{};
    bool writing_ = false;
    std::size_t written_ = 0;
    chaintest::Recorder<int> received_;
    chaintest::Recorder<int> closed_;
    // Started last, in the constructor's body, when the members its handlers use already exist.
    std::thread thread_;
};

Bytes Repeat(const Bytes& piece, std::size_t times)
{
    Bytes out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out.insert(out.end(), piece.begin(), piece.end());
    }
    return out;
}

// Small bounds so that a breach would show: 1 MB of queue, frames up to 1 MB.
constexpr std::size_t kQueueBytes = 1 << 20;
// Also the length that the frame test uses, exactly and with one byte added.
constexpr std::int32_t kMaxFrame = 1 << 20;
// What the test allows the live heap to grow by while the desktop sends up to 64 MB.
constexpr std::size_t kHeapBound = 24u << 20;
// Far more than the heap may grow by, so a link that stored all it received would break the bound.
constexpr std::size_t kFlood = 64u << 20;

class HostileDesktopTest : public ::testing::Test {
protected:
    void Connect(HostileDesktop& desktop)
    {
        // A static call, so it acts on state shared by all managers; clearing it keeps one test's
        // session out of the next.
        NetworkManager::ResetSessionTokens();
        NetworkCore::ProtocolFactoryTemplate factoryTemplate;
        factoryTemplate.Discovery.BroadcastAddresses = {"127.0.0.1"};
        factoryTemplate.Discovery.ListenAddress = "127.0.0.1";
        factoryTemplate.Discovery.ServerPort = desktop.Port();
        factoryTemplate.Polling.MaxBytes = kQueueBytes;
        factoryTemplate.Tcp.MaxFrameLength = kMaxFrame;
        manager = std::make_unique<NetworkManager>("1.0", 3, "hostile-test", factoryTemplate, true, clock, NetworkCore::ConnectionKeySettings{});
        manager->InitializeConnectionType(NetworkCore::NetworkConnectionType::WiFi);
        // Subscribed before TryConnect, so that no early status is missed.
        manager->SubscribeToTransportStatusChange([this](ETransportStatus s) { statuses.Push(s); });
        manager->SubscribeToServerResponse([this](std::shared_ptr<const NetworkCore::ServerCallbackInfo>) { ++answers; });
        manager->SubscribeToReconnectionTimeout([this] { ++timeouts; });
        // Measured after the manager and the desktop's data exist, so that the growth counted is
        // that of the connection.
        heapAtStart = LiveHeapBytes();
        NetworkManager::ServerInfo host;
        host.set_name("hostile");
        host.set_address("127.0.0.1");
        manager->TryConnect(host);
    }
    // Ticks (the clock moving by `frame` each time) until the condition holds, keeping the peak heap.
    bool TickUntil(const std::function<bool()>& condition, std::chrono::milliseconds frame = 0ms)
    {
        // With the default step of 0 the clock stands still, and only real network progress can
        // fulfil the condition. The heap is sampled after each tick.
        return chaintest::WaitUntil([&] {
            manager->Tick();
            clock.Advance(frame);
            peakHeap = std::max(peakHeap, LiveHeapBytes());
            return condition();
        });
    }
    bool Saw(ETransportStatus status) const
    {
        // Searches the whole history, because a status may already have been replaced by the time
        // of the check.
        const auto values = statuses.Values();
        return std::find(values.begin(), values.end(), status) != values.end();
    }
    void ExpectHeapWithinBound() const
    {
        // The min avoids unsigned wrap-around: with a peak of 4 MB and a start of 5 MB the growth
        // counts as 0.
        EXPECT_LT(peakHeap - std::min(peakHeap, heapAtStart), kHeapBound) << "peak " << peakHeap << ", start " << heapAtStart;
    }
    // The manager is declared before the recorder and counters that its callbacks write to, so by
    // default it would outlive them. Resetting it here ends it first.
    ~HostileDesktopTest() override { manager.reset(); }

    engine::ManualClock clock;
    std::unique_ptr<NetworkManager> manager;
    chaintest::Recorder<ETransportStatus> statuses;
    std::atomic<int> answers{0};
    std::atomic<int> timeouts{0};
    std::size_t heapAtStart = 0;
    std::size_t peakHeap = 0;
};

TEST_F(HostileDesktopTest, AFloodBeforeTheHandshakeDropsTheLinkWithinTheBound)
{
    chaintest::LinkLogCapture log;
    // An empty frame is four bytes, so a chunk is 64 KB and 1024 chunks make the 64 MB. The frames
    // are well formed; what is wrong is their coming before the handshake answer.
    HostileDesktop desktop(Repeat(chaintest::Frame({}), 16 * 1024), kFlood);
    Connect(desktop);
    ASSERT_TRUE(TickUntil([&] { return Saw(ETransportStatus::ETransportStatus_NotConnected); }));
    EXPECT_TRUE(desktop.WaitClientClosed());
    EXPECT_TRUE(log.WaitForLineContaining("before the handshake completed; dropping the link"));
    EXPECT_FALSE(Saw(ETransportStatus::ETransportStatus_Ready));
    EXPECT_EQ(answers.load(), 0);
    ExpectHeapWithinBound();
}

TEST_F(HostileDesktopTest, ASilentDesktopIsClosedAtTheHandshakeTimeout)
{
    // With nothing to write, this desktop accepts and reads but never answers.
    HostileDesktop desktop({}, 0);
    Connect(desktop);
    // Makes sure the client's first bytes have arrived before the clock moves, so the link is up
    // and waiting for its answer.
    ASSERT_TRUE(desktop.WaitReceivedSomething());
    // The clock has to advance here for the time-out to come due.
    ASSERT_TRUE(TickUntil([&] { return timeouts > 0; }, 16ms));
    EXPECT_TRUE(desktop.WaitClientClosed());
    EXPECT_TRUE(TickUntil([&] { return Saw(ETransportStatus::ETransportStatus_NotConnected); }));
    EXPECT_FALSE(Saw(ETransportStatus::ETransportStatus_Ready));
}

// A frame of the longest length allowed is read whole (and refused: it is no handshake answer);
// one byte longer is refused from its header.
TEST_F(HostileDesktopTest, FramesAtAndOverTheMaximumLengthEndTheLink)
{
    struct Case {
        std::int32_t length;
        const char* logLine;
    };
    for (const Case c : {Case{kMaxFrame, "before the handshake completed"}, Case{kMaxFrame + 1, "is above the maximum"}}) {
        SCOPED_TRACE(c.length);
        chaintest::LinkLogCapture log;
        // Without this, the first case's NotConnected would satisfy the second case's wait at
        // once.
        statuses.Clear();
        Bytes frame = chaintest::Frame({});
        // Overwrites the zero length, lowest byte first: 1 MB is 0x100000 and gives 00 00 10 00,
        // and one more gives 01 00 10 00.
        frame[0] = static_cast<std::uint8_t>(c.length);
        frame[1] = static_cast<std::uint8_t>(c.length >> 8);
        frame[2] = static_cast<std::uint8_t>(c.length >> 16);
        frame[3] = static_cast<std::uint8_t>(c.length >> 24);
        // The body is capped at the maximum, so the overlong frame never arrives complete and has
        // to be refused without its last byte.
        frame.resize(4 + static_cast<std::size_t>(std::min(c.length, kMaxFrame)), 0xFF);
        HostileDesktop desktop(frame, frame.size());
        Connect(desktop);
        ASSERT_TRUE(TickUntil([&] { return Saw(ETransportStatus::ETransportStatus_NotConnected); }));
        EXPECT_TRUE(desktop.WaitClientClosed());
        EXPECT_TRUE(log.WaitForLineContaining(c.logLine));
        ExpectHeapWithinBound();
        // Ends the link while this round's desktop and log capture still exist.
        manager.reset();
    }
}

TEST_F(HostileDesktopTest, AThousandTinyFramesAfterTheHandshakeAllArriveAndTheLinkEndsWhenTheDesktopCloses)
{
    Message pong;
    pong.set_request(Message::ServerToClient_PingResponse);
    Bytes traffic = PassedHandshake();
    const Bytes pongs = Repeat(Framed(pong), 1000);
    // Handshake answer and pongs form one chunk that is written once, so the first pongs can
    // arrive in the same read as the handshake answer.
    traffic.insert(traffic.end(), pongs.begin(), pongs.end());
    HostileDesktop desktop(traffic, traffic.size(), true);
    Connect(desktop);
    // Ready is set from the polling thread and queued again, so it may come after the drop.
    ASSERT_TRUE(TickUntil([&] { return Saw(ETransportStatus::ETransportStatus_NotConnected) && Saw(ETransportStatus::ETransportStatus_Ready); }));
    // The handshake answer is not counted, and no pong may be lost although the desktop closes
    // right after sending.
    EXPECT_EQ(answers.load(), 1000);
    // The desktop has closed its sending side only, so the client must close the connection
    // itself.
    EXPECT_TRUE(desktop.WaitClientClosed());
    ExpectHeapWithinBound();
}

} // namespace
