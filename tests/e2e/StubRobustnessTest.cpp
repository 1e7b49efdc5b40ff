// The stand-in server against careless and hostile clients, on loopback.
#include "StubServer.h"
#include "support/TempPath.h"

#include "link/codec/WireCodec.h"
#include "link/transport/FrameReader.h"
#include "link/transport/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Message = Pavox::Network::Proto::TcpMessage;
using NetworkCore::Bytes;

Bytes Framed(Message message) { return NetworkCore::EncodeFrame(NetworkCore::WireCodec::SerializeToBytes(message).bytes); }

Message Handshake(const std::string& sessionId)
{
    Message request;
    request.set_request(Message::ClientToServer_Authorization);
    auto* auth = request.mutable_authinfo();
    auth->set_authstate(Message::Authorization_Request);
    for (auto* text : {auth->mutable_appversionpvw(), auth->mutable_appversionpva(), auth->mutable_controlmacrotype(), auth->mutable_deviceuid(),
             auth->mutable_devicehardwareinfo(), auth->mutable_devicesoftwareinfo()}) {
        *text = "";
    }
    auth->set_sessionid(sessionId);
    return request;
}

Message Ping(std::int32_t value)
{
    Message ping;
    ping.set_request(Message::ClientToServer_PingRequest);
    ping.set_intvalue(value);
    return ping;
}

// A blocking loopback client whose reads give up after ten seconds.
class RawClient {
public:
    explicit RawClient(std::uint16_t port) : socket_(io_)
    {
        socket_.open(asio::ip::tcp::v4());
        const timeval deadline{10, 0};
        ::setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &deadline, sizeof deadline);
        port_ = port;
    }
    void Connect() { socket_.connect({asio::ip::make_address_v4("127.0.0.1"), port_}); }
    void Send(const Bytes& bytes) { asio::write(socket_, asio::buffer(bytes)); }
    // The next frame; nullopt when the server closed the link (or nothing came in time).
    std::optional<Message> Next()
    {
        while (frames_.empty()) {
            asio::error_code error;
            const std::size_t count = socket_.read_some(asio::buffer(buffer_), error);
            if (error) {
                return std::nullopt;
            }
            reader_.Feed(buffer_.data(), count, [&](Bytes&& frame) { frames_.push_back(std::move(frame)); });
        }
        const Bytes frame = std::move(frames_.front());
        frames_.pop_front();
        return *NetworkCore::WireCodec::Deserialize<Message>(std::span<const std::uint8_t>(frame)).message;
    }
    // True when the server closes the link before sending anything.
    bool ClosedByServer()
    {
        asio::error_code error;
        const std::size_t count = socket_.read_some(asio::buffer(buffer_), error);
        return count == 0 && error == asio::error::eof;
    }
    asio::ip::tcp::socket& Socket() { return socket_; }

private:
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
    std::uint16_t port_ = 0;
    NetworkCore::FrameReader reader_{64 * 1024 * 1024};
    std::array<std::uint8_t, 64 * 1024> buffer_{};
    std::deque<Bytes> frames_;
};

class StubRobustnessTest : public ::testing::Test {
protected:
    StubRobustnessTest()
    {
        settings.TcpPort = 0;
        settings.RelayPort = 0;
        settings.EnableDiscovery = false;
        settings.LogPath = logPath;
    }
    ~StubRobustnessTest() override
    {
        stub.reset();
        std::filesystem::remove(logPath);
    }
    void Start() { stub = std::make_unique<pvwstub::StubServer>(settings); }

    const std::filesystem::path logPath = pva_test::UniqueTempPath("stub-robustness.jsonl");
    pvwstub::StubSettings settings;
    std::unique_ptr<pvwstub::StubServer> stub;
};

TEST_F(StubRobustnessTest, LinksThatNeverCompleteTheHandshakeOrTheRelayKeyAreDropped)
{
    settings.HandshakeTimeout = 200ms;
    Start();
    RawClient direct(stub->TcpPort());
    RawClient relay(stub->RelayPort());
    RawClient talking(stub->TcpPort());
    direct.Connect();
    relay.Connect();
    talking.Connect();
    // Pings are no handshake: they keep no link open.
    talking.Send(Framed(Ping(1)));
    EXPECT_TRUE(direct.ClosedByServer());
    EXPECT_TRUE(relay.ClosedByServer());
    EXPECT_TRUE(talking.ClosedByServer());
    EXPECT_TRUE(chaintest::WaitUntil([&] { return stub->LinkCount() == 0; }));
}

TEST_F(StubRobustnessTest, OnlyARealHandshakeRequestIsAnsweredAndNothingElseBeforeIt)
{
    Start();
    RawClient client(stub->TcpPort());
    client.Connect();
    Message noAuthInfo;
    noAuthInfo.set_request(Message::ClientToServer_Authorization);
    client.Send(NetworkCore::EncodeFrame(Bytes{}));  // an empty frame decodes as the handshake's code
    client.Send(Framed(noAuthInfo));
    client.Send(Framed(Ping(1)));
    client.Send(Framed(Handshake("real")));
    client.Send(Framed(Ping(2)));
    const auto first = client.Next();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->request(), Message::ServerToClient_AuthorizationResponse);
    EXPECT_EQ(first->authinfo().sessionid(), "real");
    const auto second = client.Next();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->request(), Message::ServerToClient_PingResponse);
    EXPECT_EQ(second->intvalue(), 2);
    EXPECT_EQ(stub->CountOf(Message::ClientToServer_Authorization), 3u);
}

// A client that floods requests and never reads the answers: the stub stops reading it once the
// answers back up, and its request log keeps within its bound, counting what it drops.
TEST_F(StubRobustnessTest, AFloodKeepsTheAnswerQueueAndTheRequestLogBounded)
{
    // A large answer, so that the answers back up after a few hundred requests.
    const auto data = pva_test::UniqueTempPath("stub-robustness-data");
    std::filesystem::create_directories(data / "answers");
    std::ofstream(data / "answers" / (std::to_string(Message::ClientToServer_PluginCatalogGet) + ".json"))
        << "{\"Request\": \"ServerToClient_PluginCatalogGetResponse\", \"StringValue\": \"" << std::string(32 * 1024, 'x') << "\"}";
    settings.DataDir = data;
    settings.MaxQueuedReplyBytes = 64 * 1024;
    settings.RequestLog.MaxMessages = 100;
    Start();
    RawClient client(stub->TcpPort());
    client.Connect();
    client.Send(Framed(Handshake("flood")));
    ASSERT_TRUE(client.Next().has_value());

    // Pings come faster than the log's writer can keep up with.
    Bytes burst;
    for (int i = 0; i < 20000; ++i) {
        const Bytes frame = Framed(Ping(i));
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    Message catalogue;
    catalogue.set_request(Message::ClientToServer_PluginCatalogGet);
    const Bytes big = Framed(catalogue);
    for (int i = 0; i < 100; ++i) {
        burst.insert(burst.end(), big.begin(), big.end());
    }
    client.Socket().non_blocking(true);
    std::size_t sent = 0;
    auto stalledSince = std::chrono::steady_clock::now();
    // Bounded: at most 100 bursts; stops once the stub has not read for a fifth of a second.
    std::size_t round = 0;
    while (round < 100 && std::chrono::steady_clock::now() - stalledSince < 200ms) {
        asio::error_code error;
        const std::size_t at = sent % burst.size();
        const std::size_t written = client.Socket().write_some(asio::buffer(burst.data() + at, burst.size() - at), error);
        if (error == asio::error::would_block) {
            std::this_thread::yield();
            continue;
        }
        ASSERT_FALSE(error) << error.message();
        sent += written;
        round = sent / burst.size();
        stalledSince = std::chrono::steady_clock::now();
    }
    EXPECT_LT(round, 100u) << "the stub kept reading a client that reads nothing";
    EXPECT_LE(stub->PeakQueuedReplyBytes(), settings.MaxQueuedReplyBytes + 64 * 1024);
    client.Socket().close();
    ASSERT_TRUE(chaintest::WaitUntil([&] { return stub->LinkCount() == 0; }));
    // Every request the stub took is logged or counted as dropped. Both counts grow while it still
    // works through what it had read when the link went (slow under the thread sanitizer), so
    // they are compared until they settle.
    std::size_t received = 0;
    std::size_t logged = 0;
    EXPECT_TRUE(chaintest::WaitUntil([&] {
        received = stub->CountOf(Message::ClientToServer_PingRequest) + stub->CountOf(Message::ClientToServer_PluginCatalogGet) + 1;
        logged = stub->Requests().size() + stub->DroppedRequests();
        return logged == received;
    })) << logged << " logged or dropped, " << received << " received";
    EXPECT_GT(stub->DroppedRequests(), 0u);
    std::ifstream log(logPath);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("{\"dropped\":"), std::string::npos);
    std::filesystem::remove_all(data);
}

// Every descriptor is taken while a client connects: the accept fails, is logged, and is
// retried until it succeeds.
TEST_F(StubRobustnessTest, AFailedAcceptIsLoggedAndRetried)
{
    Start();
    RawClient client(stub->TcpPort());
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    }
    testing::internal::CaptureStderr();
    rlimit small = old;
    small.rlim_cur = static_cast<rlim_t>(highest + 2);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &small), 0);
    std::vector<int> fillers;
    for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) {
        fillers.push_back(fd);
    }
    client.Connect();
    const bool failed = chaintest::WaitUntil([&] { return stub->FailedAccepts() > 0; });
    for (const int fd : fillers) {
        ::close(fd);
    }
    ::setrlimit(RLIMIT_NOFILE, &old);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(failed);
    EXPECT_NE(log.find("accepting a direct link failed: Too many open files; retrying in 50 ms"), std::string::npos) << log;
    EXPECT_TRUE(chaintest::WaitUntil([&] { return stub->LinkCount() == 1; }));
    client.Send(Framed(Handshake("after")));
    const auto answer = client.Next();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->authinfo().sessionid(), "after");
}

} // namespace
