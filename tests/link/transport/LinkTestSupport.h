/*
 * Helpers for link tests that run against real threads and real loopback sockets. Everything
 * asynchronous ends up in a Recorder, a locked list that a test thread can block on until a
 * predicate holds or the deadline passes. RawPeer runs one io_context on its own thread: socket
 * handlers push accepts, received bytes and closes into Recorders, and calls from the test are
 * posted to that thread, so the socket list needs no lock. LinkLogCapture feeds the logger's sink
 * into a Recorder in the same way. The remaining functions measure the heap, pick unused ports and
 * build length-prefixed frames.
 */
#pragma once

#include "link/logging/Logger.h"
#include "link/transport/ETransportStatus.h"
#include "link/transport/ITransport.h"

#include <asio.hpp>

#include <algorithm>
#include <array>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// The feature tests sit in a nested #if because a compiler without __has_feature could not parse
// them in the same condition as the defined() check.
#define PVA_SANITIZER_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PVA_SANITIZER_HEAP 1
#endif
#ifdef PVA_SANITIZER_HEAP
// From the sanitizer runtime (its header is not always installed).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace chaintest {

using NetworkCore::Bytes;
using NetworkCore::ETransportStatus;

// Bounded wait for something another thread does; never a timed assertion.
constexpr auto kDeadline = std::chrono::seconds(10);

// Collects values pushed from any thread and lets the test wait for them.
template <class T>
class Recorder {
public:
    // Callable from any thread. The value is stored under the lock, so a waiter either sees it in
    // its first predicate check or is woken by the notify.
    void Push(T value)
    {
        {
            std::lock_guard lock(mutex_);
            values_.push_back(std::move(value));
        }
        // Wakes every waiter, since each may wait for a different predicate; notifying after the
        // lock is released lets them take the mutex at once.
        changed_.notify_all();
    }
    // Returns true once at least this many values are held, so a later Values() may return more.
    // Returns false if the deadline passes first.
    bool WaitForCount(std::size_t count, std::chrono::steady_clock::duration deadline = kDeadline)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, deadline, [&] { return values_.size() >= count; });
    }
    // The predicate runs with the mutex held, so it must not call back into this Recorder:
    // std::mutex is not recursive.
    bool WaitFor(const std::function<bool(const std::vector<T>&)>& done, std::chrono::steady_clock::duration deadline = kDeadline)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, deadline, [&] { return done(values_); });
    }
    bool WaitForValue(const T& value, std::chrono::steady_clock::duration deadline = kDeadline)
    {
        return WaitFor([&](const std::vector<T>& values) { return std::find(values.begin(), values.end(), value) != values.end(); }, deadline);
    }
    // Returns a copy, so the caller can iterate over it while other threads keep pushing.
    std::vector<T> Values() const
    {
        std::lock_guard lock(mutex_);
        return values_;
    }
    void Clear()
    {
        std::lock_guard lock(mutex_);
        values_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<T> values_;
};

// Polls a condition until it holds or the deadline passes.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::steady_clock::duration deadline = kDeadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        // The condition is tested before the clock, so it runs at least once even with a zero
        // deadline. It runs on the calling thread with no lock, so it must do its own
        // synchronisation.
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

// A loopback TCP peer that accepts connections and reads and writes raw bytes.
class RawPeer {
public:
    // Port 0 lets the system choose a free port, and the acceptor already listens when the
    // constructor returns.
    RawPeer() : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0))
    {
        // The first accept is started before the thread, because io_context::run() returns at once
        // when it has no work.
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~RawPeer()
    {
        // Closing on the io thread keeps the sockets on one thread. Pending accepts and reads then
        // complete with an error and are not started again, so run() runs out of work and the join
        // returns.
        asio::post(io_, [this] {
            asio::error_code ignored;
            acceptor_.close(ignored);
            for (auto& socket : sockets_) {
                socket->close(ignored);
            }
        });
        thread_.join();
    }
    std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }
    std::string Host() const { return "127.0.0.1:" + std::to_string(Port()); }

    // Counts accepts over the peer's whole life; after one connection, a test waits for 2 to see
    // the next.
    bool WaitAccepted(std::size_t count = 1) { return accepted_.WaitForCount(count); }
    // Bytes received on the latest connection.
    bool WaitReceived(std::size_t count) { return received_.WaitForCount(count); }
    Bytes Received() const { return received_.Values(); }
    void Write(Bytes bytes)
    {
        // The shared buffer is also captured by the completion handler, which keeps the bytes
        // alive until the write ends.
        auto data = std::make_shared<Bytes>(std::move(bytes));
        asio::post(io_, [this, data] {
            if (!sockets_.empty()) {
                asio::async_write(*sockets_.back(), asio::buffer(*data), [data](const asio::error_code&, std::size_t) {});
            }
        });
    }
    // Closing also ends this peer's own pending reads with an error, so WaitPeerClosed() becomes
    // true after this call too.
    void CloseConnections()
    {
        asio::post(io_, [this] {
            asio::error_code ignored;
            for (auto& socket : sockets_) {
                socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
                socket->close(ignored);
            }
        });
    }
    // True once a read on any connection has ended with an error, and it stays true from then on.
    bool WaitPeerClosed() { return closed_.WaitForCount(1); }

private:
    void Accept()
    {
        acceptor_.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error) {
                return;
            }
            sockets_.push_back(std::make_shared<asio::ip::tcp::socket>(std::move(socket)));
            // Cleared before the accept is announced, so a test woken by WaitAccepted() does not
            // find bytes from before this connection.
            received_.Clear();
            accepted_.Push(1);
            Read(sockets_.back());
            Accept();
        });
    }
    void Read(const std::shared_ptr<asio::ip::tcp::socket>& socket)
    {
        // The handler holds the socket's shared_ptr, so the socket outlives the pending read.
        socket->async_read_some(asio::buffer(buffer_), [this, socket](const asio::error_code& error, std::size_t count) {
            if (error) {
                closed_.Push(1);
                return;
            }
            for (std::size_t i = 0; i < count; ++i) {
                // Pushed byte by byte, which makes WaitReceived(n) a count of bytes, however TCP
                // splits them.
                received_.Push(buffer_[i]);
            }
            Read(socket);
        });
    }

    // Declared before the acceptor and the sockets, so it is destroyed after them, as they
    // require.
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::vector<std::shared_ptr<asio::ip::tcp::socket>> sockets_;
    std::array<std::uint8_t, 4096> buffer_{};
    Recorder<int> accepted_;
    Recorder<std::uint8_t> received_;
    Recorder<int> closed_;
    std::thread thread_;
};

// Captures the link's log lines while it lives.
class LinkLogCapture {
public:
    LinkLogCapture()
    {
        NetworkCore::Logger::SetLogging(true);
        NetworkCore::Logger::SetSink([this](NetworkCore::LinkLogLevel, const std::string& line) { lines_.Push(line); });
    }
    // The sink captures this object, so it is removed before lines_ is destroyed.
    ~LinkLogCapture() { NetworkCore::Logger::SetSink(nullptr); }
    bool WaitForLineContaining(const std::string& text)
    {
        return lines_.WaitFor([&](const std::vector<std::string>& lines) {
            return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
        });
    }
    // Looks once without waiting; it suits lines that are logged before an event the test has
    // already waited for.
    bool HasLineContaining(const std::string& text) const
    {
        const auto lines = lines_.Values();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    Recorder<std::string> lines_;
};

// Heap bytes in use now, large blocks included; freed memory a sanitizer holds in quarantine does not count.
inline std::size_t LiveHeapBytes()
{
#ifdef PVA_SANITIZER_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto info = mallinfo2();
    // Blocks that malloc maps directly are counted in hblkhd and not in uordblks, so both are
    // needed.
    return info.uordblks + info.hblkhd;
#endif
}

// A free loopback port: bound and released at once.
inline std::uint16_t FreeTcpPort()
{
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

// TCP and UDP port numbers are separate spaces, so a port found free for one says nothing about
// the other.
inline std::uint16_t FreeUdpPort()
{
    asio::io_context io;
    asio::ip::udp::socket socket(io, asio::ip::udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
    return socket.local_endpoint().port();
}

// Puts a four-byte little-endian length before the body. A body of 5000 bytes (0x1388) gets the
// header 88 13 00 00, and an empty body gives four zero bytes.
inline Bytes Frame(const Bytes& body)
{
    Bytes frame{static_cast<std::uint8_t>(body.size()), static_cast<std::uint8_t>(body.size() >> 8),
        static_cast<std::uint8_t>(body.size() >> 16), static_cast<std::uint8_t>(body.size() >> 24)};
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

} // namespace chaintest
