#pragma once

#include "link/session/IProtocol.h"

namespace NetworkCore {

// Passes frames through unchanged: sends go straight to the transport, every frame reaches the
// app as raw data.
class TestProtocol final : public IProtocol {
public:
    int SendRaw(const Bytes& bytes) override;
    int SendString(const std::string& text, const std::function<void()>& callback) override;
    void OnServerCallback(const Bytes& bytes) override;
    void SetServerHost(const std::string& host) override;
};

} // namespace NetworkCore
