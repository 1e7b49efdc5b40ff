/*
 * Stands in for the real transport at the inner end of a chain. Outgoing calls are stored as text
 * lines in the order they came, with connection keys and sent bytes in lists of their own, while
 * the test plays the network by delivering messages and pushing statuses. One mutex guards all
 * recorded data, so calls and checks may come from different threads.
 */
#pragma once

#include "link/transport/ITransport.h"

#include <mutex>
#include <string>
#include <vector>

namespace chaintest {

// An innermost transport that records what the chain asks of it; statuses are pushed by the test.
class FakeTransport final : public NetworkCore::ITransport {
public:
    int Connect(const std::string& host) override { return Record("Connect " + host); }
    // Keeps the key apart from the call text, so that tests can match address and port without
    // knowing the key.
    int Connect(const NetworkCore::ConnectionData& data) override
    {
        std::lock_guard lock(mutex_);
        keys_.push_back(data.ConnectionKey);
        calls_.push_back("ConnectData " + data.Address + ":" + std::to_string(data.Port));
        return 0;
    }
    int Reconnect(const std::string& host) override { return Record("Reconnect " + host); }
    int Reconnect(const NetworkCore::ConnectionData& data) override { return Record("ReconnectData " + data.Address); }
    int ReconnectTimeout() override { return Record("ReconnectTimeout"); }
    // Drops the callback, so this fake never raises a time-out by itself.
    int SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback) override { return 0; }
    int ClearSubscriptions() override { return 0; }
    int Disconnect() override { return Record("Disconnect"); }
    // Leaves the status as it is; a test that wants the link to go down has to push that itself.
    void DropLink() override { Record("DropLink"); }
    NetworkCore::ETransportStatus GetTransportStatus() override { return TransportStatus(); }
    EServerSearchMode GetServerSearchMode() override { return ServerSearchMode(); }
    std::string GetServerHost() override { return "fake"; }
    // Records the bytes even when the result set by the test is a failure, and adds nothing to the
    // call list.
    int Send(const NetworkCore::Bytes& data) override
    {
        std::lock_guard lock(mutex_);
        sent_.push_back(data);
        return sendResult_;
    }

    // A message as the transport would deliver it.
    void Deliver(const NetworkCore::Bytes& message) { serverCallback.Invoke(message); }

    std::vector<std::string> Calls() const
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::size_t CountOf(const std::string& call) const
    {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), call));
    }
    std::vector<NetworkCore::Bytes> Sent() const
    {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    std::vector<std::string> Keys() const
    {
        std::lock_guard lock(mutex_);
        return keys_;
    }
    // Keeps the recorded keys and the send result.
    void ClearCalls()
    {
        std::lock_guard lock(mutex_);
        calls_.clear();
        sent_.clear();
    }
    void SetSendResult(int result)
    {
        std::lock_guard lock(mutex_);
        sendResult_ = result;
    }

private:
    // Takes the mutex itself, so it must not be called with the lock held.
    int Record(std::string call)
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        return 0;
    }

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::string> keys_;
    std::vector<NetworkCore::Bytes> sent_;
    int sendResult_ = 0;
};

} // namespace chaintest
