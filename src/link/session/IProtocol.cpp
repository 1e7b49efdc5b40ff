#include "link/session/IProtocol.h"

#include "link/logging/Logger.h"
#include "link/session/ServerCallbackInfo.h"

#include <array>
#include <random>

namespace NetworkCore {

using Proto = Pavox::Network::Proto::TcpMessage;

void IProtocol::SetServerCallback(ServerResponseDelegate callback)
{
    std::lock_guard lock(mutex_);
    serverCallback_ = std::move(callback);
}

void IProtocol::SetTransportStatusChanged(TransportStatusChangedDelegate callback)
{
    std::lock_guard lock(mutex_);
    transportStatusChanged_ = std::move(callback);
}

int IProtocol::SendRaw(const Bytes&) { return 1; }
int IProtocol::SendString(const std::string&, const std::function<void()>&) { return 1; }
void IProtocol::OnServerCallback(const Bytes&) {}

void IProtocol::OnTransportStatusChanged(ETransportStatus status)
{
    std::string pending;
    TransportStatusChangedDelegate callback;
    {
        std::lock_guard lock(mutex_);
        if (status == ETransportStatus::ETransportStatus_None) {
            pending = std::exchange(serverHost_, std::string());
        }
        callback = transportStatusChanged_;
    }
    if (!pending.empty()) {
        Connect(pending);
    }
    if (callback) {
        callback(status);
    }
}

void IProtocol::Connect(const std::string& host)
{
    if (!transport_) {
        return;
    }
    Logger::Log("[IProtocol]::[Connect]:: host: " + transport_->GetServerHost());
    {
        std::lock_guard lock(mutex_);
        reconnectionCache1_ = host;
        reconnectionCache2_.reset();
        reconnectRetriesCount_ = 0;
    }
    transport_->Connect(host);
}

void IProtocol::Connect(const ConnectionData& data)
{
    if (!transport_) {
        return;
    }
    Logger::Log("[IProtocol]::[Connect(ConnectionData)]");
    {
        std::lock_guard lock(mutex_);
        reconnectionCache1_.reset();
        reconnectionCache2_ = data;
        reconnectRetriesCount_ = 0;
    }
    transport_->Connect(data);
}

void IProtocol::Reconnect(const std::string& host)
{
    if (!transport_) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        reconnectionCache1_ = host;
        reconnectionCache2_.reset();
        ++reconnectRetriesCount_;
    }
    transport_->Reconnect(host);
}

void IProtocol::Reconnect(const ConnectionData& data)
{
    if (!transport_) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        reconnectionCache1_.reset();
        reconnectionCache2_ = data;
        ++reconnectRetriesCount_;
    }
    transport_->Reconnect(data);
}

void IProtocol::Disconnect()
{
    if (transport_) {
        transport_->Disconnect();
    }
}

std::string IProtocol::GetServerHost()
{
    if (!transport_) {
        Logger::Log("IProtocol::GetServerHost:: host: transport null");
        return {};
    }
    std::string host = transport_->GetServerHost();
    Logger::Log("IProtocol::GetServerHost:: host: " + host);
    return host;
}

std::string IProtocol::GetDeviceId()
{
    std::lock_guard lock(mutex_);
    return deviceId_;
}

void IProtocol::SetDeviceId(const std::string& deviceId)
{
    std::lock_guard lock(mutex_);
    deviceId_ = deviceId;
}

void IProtocol::SetServerHost(const std::string& host)
{
    if (!transport_) {
        return;
    }
    if (transport_->GetTransportStatus() == ETransportStatus::ETransportStatus_None) {
        Connect(host);
        return;
    }
    Disconnect();
    std::lock_guard lock(mutex_);
    serverHost_ = host;
}

void IProtocol::OnDestroy() { Disconnect(); }

int IProtocol::SetDebugLogging(bool) { return 1; }

int IProtocol::SendLayoutEventEditBegin(const std::string& layoutUId, const std::string& widgetUId, const std::string& version)
{
    return SendLayoutEvent(Proto::LayoutEditBegin, layoutUId, widgetUId, version, true);
}

int IProtocol::SendLayoutEventEditEnd(const std::string& layoutUId, const std::string& widgetUId, const std::string& version)
{
    return SendLayoutEvent(Proto::LayoutEditEnd, layoutUId, widgetUId, version, true);
}

int IProtocol::SendControlEvent(EventInfoAction action, const std::string& layoutUId, const std::string& widgetUId, const std::string& controlUId)
{
    return SendControlEvent(action, layoutUId, widgetUId, controlUId, "", "");
}

int IProtocol::SendRouteActionRequestEnable(const std::string& gatewayUId, const std::string& widgetUId, const std::string& layoutUId)
{
    return SendRouteActionRequest(Proto::RouteAction_Enable, gatewayUId, widgetUId, layoutUId, nullptr);
}

int IProtocol::SendRouteActionRequestDisable(const std::string& gatewayUId, const std::string& widgetUId, const std::string& layoutUId)
{
    return SendRouteActionRequest(Proto::RouteAction_Disable, gatewayUId, widgetUId, layoutUId, nullptr);
}

int IProtocol::SendRouteActionRequestCreate(
    const std::string&, const std::string& widgetUId, const std::string& layoutUId, const GatewayParamItem& gatewayParam)
{
    return SendRouteActionRequest(Proto::RouteAction_Create, gatewayParam.GatewayUId().value_or(""), widgetUId, layoutUId, &gatewayParam);
}

int IProtocol::SendRouteActionRequestDelete(const std::string& gatewayUId, const std::string& widgetUId, const std::string& layoutUId)
{
    return SendRouteActionRequest(Proto::RouteAction_Delete, gatewayUId, widgetUId, layoutUId, nullptr);
}

int IProtocol::SendErrorLog(const std::string&, const std::string&, const std::string&, const std::string&, std::uint32_t) { return 1; }

void IProtocol::SetTransport(ITransport* transport)
{
    if (transport_) {
        transport_->serverCallback.Clear();
        transport_->transportStatusChanged.Clear();
    }
    transport_ = transport;
    if (transport_) {
        transport_->serverCallback.Set([this](const Bytes& bytes) { OnServerCallback(bytes); });
        transport_->transportStatusChanged.Set([this](ETransportStatus status) { OnTransportStatusChanged(status); });
    }
}

ETransportStatus IProtocol::GetTransportStatus() const
{
    return transport_ ? transport_->GetTransportStatus() : ETransportStatus::ETransportStatus_None;
}

ITransport::EServerSearchMode IProtocol::GetServerSearchMode() const
{
    return transport_ ? transport_->GetServerSearchMode() : ITransport::EServerSearchMode::NONE;
}

std::string IProtocol::GenerateSessionId()
{
    thread_local std::mt19937_64 engine{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t value = engine();
        for (std::size_t j = 0; j < 8; ++j) {
            bytes[i + j] = static_cast<std::uint8_t>(value >> (8 * j));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

void IProtocol::SetDebugMode(bool debugMode)
{
    std::lock_guard lock(mutex_);
    debugMode_ = debugMode;
}

bool IProtocol::GetDebugMode() const
{
    std::lock_guard lock(mutex_);
    return debugMode_;
}

void IProtocol::SetAppVersionPVW(const std::string& version)
{
    std::lock_guard lock(mutex_);
    appVersionPVW_ = version;
}

std::string IProtocol::GetAppVersionPVW() const
{
    std::lock_guard lock(mutex_);
    return appVersionPVW_;
}

void IProtocol::SetControlMacrotype(const std::string& macrotype)
{
    std::lock_guard lock(mutex_);
    controlMacrotype_ = macrotype;
}

std::string IProtocol::GetControlMacrotype() const
{
    std::lock_guard lock(mutex_);
    return controlMacrotype_;
}

std::string IProtocol::SessionId() const
{
    std::lock_guard lock(mutex_);
    return sessionId_;
}

void IProtocol::SetSessionId(std::string sessionId)
{
    std::lock_guard lock(mutex_);
    sessionId_ = std::move(sessionId);
}

int IProtocol::ReconnectRetriesCount() const
{
    std::lock_guard lock(mutex_);
    return reconnectRetriesCount_;
}

void IProtocol::RaiseServerCallback(std::shared_ptr<const ServerCallbackInfo> info)
{
    ServerResponseDelegate callback;
    {
        std::lock_guard lock(mutex_);
        callback = serverCallback_;
    }
    if (callback) {
        callback(std::move(info));
    }
}

bool IProtocol::HasServerCallback() const
{
    std::lock_guard lock(mutex_);
    return static_cast<bool>(serverCallback_);
}

std::optional<std::string> IProtocol::ReconnectionHost() const
{
    std::lock_guard lock(mutex_);
    return reconnectionCache1_;
}

std::optional<ConnectionData> IProtocol::ReconnectionData() const
{
    std::lock_guard lock(mutex_);
    return reconnectionCache2_;
}

} // namespace NetworkCore
