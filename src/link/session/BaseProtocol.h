#pragma once

#include "link/session/IProtocol.h"

#include <atomic>

namespace NetworkCore {

// The send gate shared by the protocol kinds: bytes pass only while the link is up.
class BaseProtocol : public IProtocol {
public:
    int SendRaw(const Bytes& bytes) override;
    int SendString(const std::string& text, const std::function<void()>& callback) override;
    void OnServerCallback(const Bytes& bytes) override;

    std::uint64_t NextRequestId() { return ++requestId_; }

protected:
    // The transport's Send while the status is Connected, Authorizing or Ready; 1 otherwise.
    int SendThroughGate(const Bytes& bytes);

private:
    std::atomic<std::uint64_t> requestId_{0};
};

} // namespace NetworkCore
