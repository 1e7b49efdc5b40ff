#pragma once

#include "link/transport/ITransport.h"

namespace NetworkCore {

// A chain member in front of an inner transport: forwards every operation to it and relays its
// callbacks outward. It keeps no status of its own.
class ATransportProxy : public ITransport {
public:
    // Links this proxy over `inner` and returns the proxy, so the chain builder can wrap it in turn.
    ITransport* SetTransport(ITransport* inner);
    ITransport* Transport() const { return transport_; }

    int Connect(const std::string& host) override;
    int Connect(const ConnectionData& data) override;
    int Reconnect(const std::string& host) override;
    int Reconnect(const ConnectionData& data) override;
    int ReconnectTimeout() override;
    int SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback callback) override;
    int ClearSubscriptions() override;
    int Disconnect() override;
    ETransportStatus GetTransportStatus() override;
    EServerSearchMode GetServerSearchMode() override;
    std::string GetServerHost() override;
    int Send(const Bytes& data) override;
    void ChangeTransportStatus(ETransportStatus newStatus) override;
    void DropLink() override;
    std::uint64_t ReceivedBytes() const override;

    virtual void ProxyServerCallback(const Bytes& data);
    virtual void ProxyTransportStatusChanged(ETransportStatus newStatus);

private:
    ITransport* transport_ = nullptr;
};

} // namespace NetworkCore
