/*
 * Runs a small blocking HTTP server on a background thread, so that tests can exercise a real
 * client and then look at what it sent. The thread accepts one connection at a time, reads the
 * request, splits its multipart body into parts, stores it and then replies from the script. The
 * script, the stored requests and the pointer to the current socket are shared with the test
 * thread under one mutex. The destructor has to unblock whichever call the thread is waiting in
 * before it can join it.
 */
#pragma once

#include <asio.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace analyticstest {

// One part of a received multipart form.
struct ReceivedPart {
    std::string name;
    std::string value;
    // Empty optional when the part has no filename attribute, as for plain form fields.
    std::optional<std::string> fileName;
};

struct ReceivedRequest {
    std::string path;
    std::vector<ReceivedPart> parts;
    std::string body;

    // Keeps the order of the body and any duplicates, so tests can compare the exact layout of a
    // form.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& part : parts) {
            names.push_back(part.name);
        }
        return names;
    }
    // Gives the first part of that name, or null. The pointer leads into this request, so the
    // request must outlive it.
    const ReceivedPart* Find(const std::string& name) const
    {
        for (const auto& part : parts) {
            if (part.name == name) {
                return &part;
            }
        }
        return nullptr;
    }
};

// An HTTP server on 127.0.0.1 for one test: answers each request in turn with the next scripted
// answer ("200 OK" and an empty body when the script has run out). A held answer is never sent: the
// server waits until the client gives up. It serves at most MaxRequests and stops with the test.
class LoopbackHttpServer {
public:
    struct Answer {
        std::string status = "200 OK";
        std::string body;
        bool hold = false;
    };
    static constexpr int MaxRequests = 32;

    explicit LoopbackHttpServer(std::vector<Answer> script = {}) : script_(script.begin(), script.end())
    {
        // The acceptor is already listening by now, so a client may connect before the thread
        // reaches accept.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer()
    {
        // Set before the wake-ups, so that the thread sees it when accept returns and leaves
        // instead of treating the wake connection as a request.
        stopping_ = true;
        asio::error_code ignored;
        {
            // Wakes a read of a held request.
            std::lock_guard lock(mutex_);
            if (current_) {
                current_->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            }
        }
        // Wakes the accept.
        asio::io_context io;
        asio::ip::tcp::socket wake(io);
        wake.connect(acceptor_.local_endpoint(), ignored);
        thread_.join();
    }

    std::string Url(const std::string& path) const
    {
        // The acceptor binds to port 0, so the system picks a free port and it has to be asked for
        // here.
        return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + path;
    }
    std::vector<ReceivedRequest> Requests() const
    {
        // Returns a copy, because the server thread may append while the test reads.
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::size_t Count() const
    {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }

private:
    void Serve()
    {
        for (int served = 0; served < MaxRequests && !stopping_; ++served) {
            asio::ip::tcp::socket socket(io_);
            asio::error_code error;
            acceptor_.accept(socket, error);
            if (error || stopping_) {
                return;
            }
            {
                std::lock_guard lock(mutex_);
                // Published under the lock and cleared under it before the socket goes out of
                // scope, so the destructor cannot shut down a socket that no longer exists.
                current_ = &socket;
            }
            HandleOne(socket);
            std::lock_guard lock(mutex_);
            current_ = nullptr;
        }
    }

    void HandleOne(asio::ip::tcp::socket& socket)
    {
        asio::error_code error;
        asio::streambuf buffer;
        asio::read_until(socket, buffer, "\r\n\r\n", error);
        if (error) {
            return;
        }
        std::string data(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
        const std::size_t headSize = data.find("\r\n\r\n") + 4;
        const std::string head = data.substr(0, headSize);
        // A client that sends this header may hold back the body until it gets the interim reply;
        // without it the body read below could stall.
        if (head.find("Expect: 100-continue") != std::string::npos) {
            asio::write(socket, asio::buffer(std::string("HTTP/1.1 100 Continue\r\n\r\n")), error);
        }
        const std::size_t bodySize = HeaderNumber(head, "Content-Length: ");
        // The header read may already have taken in part of the body. With a head of 200 bytes, a
        // body of 1000 and 700 received, 500 are still to be read.
        if (data.size() < headSize + bodySize) {
            asio::read(socket, buffer, asio::transfer_exactly(headSize + bodySize - data.size()), error);
            data.assign(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
        }
        ReceivedRequest request;
        // For "POST /api/index.php HTTP/1.1" the path starts at 5 and the next space is at 19,
        // which gives 14 characters.
        const auto pathStart = head.find(' ') + 1;
        request.path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
        request.body = data.substr(headSize, bodySize);
        request.parts = Parts(head, request.body);
        Answer answer;
        {
            std::lock_guard lock(mutex_);
            // Stored before any reply is sent, so a held request is counted too, and a client that
            // has its answer can rely on the request being listed.
            requests_.push_back(std::move(request));
            if (!script_.empty()) {
                answer = script_.front();
                script_.pop_front();
            }
        }
        if (answer.hold) {
            // Until the client closes the connection (or the test ends).
            char byte;
            socket.read_some(asio::buffer(&byte, 1), error);
            return;
        }
        const std::string reply = "HTTP/1.1 " + answer.status + "\r\nContent-Length: " + std::to_string(answer.body.size())
                                  + "\r\nConnection: close\r\n\r\n" + answer.body;
        asio::write(socket, asio::buffer(reply), error);
    }

    static std::size_t HeaderNumber(const std::string& head, const std::string& name)
    {
        const auto at = head.find(name);
        // A missing header counts as 0. The match is case-sensitive, and the number ends at the
        // line break.
        return at == std::string::npos ? 0 : std::stoul(head.substr(at + name.size()));
    }

    // Takes the first match of the key. As "name" also matches the end of "filename", the name
    // attribute must come first in the headers.
    static std::string Quoted(const std::string& headers, const std::string& key)
    {
        const auto at = headers.find(key + "=\"");
        if (at == std::string::npos) {
            return {};
        }
        const auto start = at + key.size() + 2;
        return headers.substr(start, headers.find('"', start) - start);
    }

    static std::vector<ReceivedPart> Parts(const std::string& head, const std::string& body)
    {
        std::vector<ReceivedPart> parts;
        const auto boundaryAt = head.find("boundary=");
        if (boundaryAt == std::string::npos) {
            return parts;
        }
        // Skips the 9 characters of "boundary=" and adds the two dashes that precede the boundary
        // in the body.
        const std::string boundary = "--" + head.substr(boundaryAt + 9, head.find("\r\n", boundaryAt) - boundaryAt - 9);
        std::size_t at = body.find(boundary);
        while (at != std::string::npos) {
            const std::size_t start = at + boundary.size();
            // Two dashes right after the boundary mark the end of the form.
            if (body.compare(start, 2, "--") == 0) {
                break;
            }
            // The line break before the next boundary belongs to the delimiter, so it is searched
            // for as well and stays out of the part's value.
            const std::size_t next = body.find("\r\n" + boundary, start);
            if (next == std::string::npos) {
                break;
            }
            const std::string part = body.substr(start + 2, next - start - 2);
            const std::size_t split = part.find("\r\n\r\n");
            const std::string headers = part.substr(0, split);
            ReceivedPart received{Quoted(headers, "name"), part.substr(split + 4), std::nullopt};
            if (headers.find("filename=\"") != std::string::npos) {
                received.fileName = Quoted(headers, "filename");
            }
            parts.push_back(std::move(received));
            // Steps over that line break to the boundary itself, where the next round begins.
            at = next + 2;
        }
        return parts;
    }

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_{io_, asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)};
    mutable std::mutex mutex_;
    std::deque<Answer> script_;
    std::vector<ReceivedRequest> requests_;
    asio::ip::tcp::socket* current_ = nullptr;
    // Atomic because the server thread reads it without taking the mutex.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace analyticstest
