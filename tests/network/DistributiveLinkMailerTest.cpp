/*
 * Sends mail requests through DistributiveLinkMailer to a small HTTP server on loopback and checks
 * both the result and the bytes that went out. The server answers on its own thread, while the
 * test thread runs scheduler frames until the mailer's callback has delivered a result. A second
 * test points the mailer at a port where nothing listens.
 */
#include "network/DistributiveLinkMailer.h"

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "link/transport/LinkTestSupport.h"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace {

using PVA::Network::DistributiveLinkMailer;

// Answers one HTTP request on loopback with the given status line and body, and keeps what it got.
class OneShotHttpServer {
public:
    // Port 0 lets the system pick a free port, which Host() reads back. The acceptor listens as
    // soon as it is constructed, so a client may connect before the thread reaches accept.
    OneShotHttpServer(std::string status, std::string body) : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0})
    {
        thread_ = std::thread([this, status = std::move(status), body = std::move(body)] {
            asio::ip::tcp::socket socket(io_);
            acceptor_.accept(socket);
            asio::streambuf buffer;
            asio::error_code error;
            asio::read_until(socket, buffer, "\r\n\r\n", error);
            std::string head(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
            const auto length = head.find("Content-Length: ");
            // 16 is the length of "Content-Length: ", and stoul stops at the line end. Without the
            // header the body counts as empty.
            const std::size_t bodySize = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
            const std::size_t headSize = head.find("\r\n\r\n") + 4;
            // read_until may already have taken part of the body. With a 120 byte head, a 50 byte
            // body and 130 bytes buffered, 40 are still to be read; the comparison also keeps the
            // unsigned subtraction from wrapping.
            if (head.size() < headSize + bodySize) {
                asio::read(socket, buffer, asio::transfer_exactly(headSize + bodySize - head.size()), error);
            }
            // Stored before the reply is written, so the request is complete by the time the
            // client has its answer.
            request = std::string(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
            const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size())
                                      + "\r\nConnection: close\r\n\r\n" + body;
            asio::write(socket, asio::buffer(reply), error);
        });
    }
    // The join waits for the one request to be served, so a test that creates a server must also
    // contact it.
    ~OneShotHttpServer() { thread_.join(); }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()); }

    std::string request;

private:
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::thread thread_;
};

class DistributiveLinkMailerTest : public ::testing::Test {
protected:
    // The callback writes into a local by reference, so mailer and result both stay in scope while
    // frames run. Callers assert the optional before reading it.
    std::optional<DistributiveLinkMailer::Result> SendTo(const std::string& host)
    {
        DistributiveLinkMailer mailer(scheduler, host, 10);
        std::optional<DistributiveLinkMailer::Result> result;
        mailer.Send("a b@example.org", "{\"hw\":1}", [&](const DistributiveLinkMailer::Result& r) { result = r; });
        chaintest::WaitUntil([&] {
            scheduler.RunFrame();
            return result.has_value();
        });
        return result;
    }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
};

TEST_F(DistributiveLinkMailerTest, SuccessIsTheAnswersStatusNotItsText)
{
    struct Case {
        const char* status;
        const char* body;
        bool succeeded;
    };
    for (const Case c : {Case{"200 OK", "{\"sent\":true}", true}, Case{"500 Internal Server Error", "{\"status\":\"error\"}", false}}) {
        SCOPED_TRACE(c.status);
        // A new server per case, because each one accepts a single connection.
        OneShotHttpServer server(c.status, c.body);
        const auto result = SendTo(server.Host());
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Succeeded, c.succeeded);
        EXPECT_NE(result->Text.find(c.body), std::string::npos);
        EXPECT_NE(server.request.find("POST /api/email"), std::string::npos);
        // The form body is percent-encoded: the space becomes %20, the at sign %40, and the
        // braces, quotes and colon of the JSON are escaped too.
        EXPECT_NE(server.request.find("email=a%20b%40example.org&info=%7B%22hw%22%3A1%7D"), std::string::npos);
    }
}

TEST_F(DistributiveLinkMailerTest, AnUnreachableApiFailsWithTheErrorText)
{
    const auto result = SendTo("http://127.0.0.1:" + std::to_string(chaintest::FreeTcpPort()));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Succeeded);
    EXPECT_FALSE(result->Text.empty());
}

} // namespace
