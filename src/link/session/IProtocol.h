#pragma once

#include "link/connection/ConnectionData.h"
#include "link/info/ControlParamItem.h"
#include "link/info/EventInfo.h"
#include "link/info/GatewayParamItem.h"
#include "link/info/LayoutInfo.h"
#include "link/transport/ITransport.h"

#include "TcpMessage.pb.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace NetworkCore {

class ServerCallbackInfo;
class WidgetScreenShotInfo;
class WidgetDuplicateInfo;

using ServerResponseDelegate = std::function<void(std::shared_ptr<const ServerCallbackInfo>)>;
using TransportStatusChangedDelegate = std::function<void(ETransportStatus)>;

// The session layer of one connection: between the app and the outermost member of the transport
// chain. Send results: 0 the transport took the bytes, 1 nothing was sent. Every default here
// sends nothing and returns 1.
class IProtocol {
public:
    using EventInfoAction = Pavox::Network::Proto::TcpMessage_EventInfoAction;
    using RouteActionType = Pavox::Network::Proto::TcpMessage_RouteActionType;
    using LayoutType = Pavox::Network::Proto::TcpMessage_LayoutType;
    using StorageItems = std::vector<Pavox::Network::Proto::TcpMessage::StorageItemInfo>;

    IProtocol() = default;
    virtual ~IProtocol() = default;
    IProtocol(const IProtocol&) = delete;
    IProtocol& operator=(const IProtocol&) = delete;

    // The app's two callbacks; each set replaces the previous one (an empty function clears it).
    void SetServerCallback(ServerResponseDelegate callback);
    void SetTransportStatusChanged(TransportStatusChangedDelegate callback);

    virtual int SendRaw(const Bytes& bytes);
    virtual int SendString(const std::string& text, const std::function<void()>& callback);
    // One received frame.
    virtual void OnServerCallback(const Bytes& bytes);
    virtual void OnTransportStatusChanged(ETransportStatus status);
    virtual void Connect(const std::string& host);
    virtual void Connect(const ConnectionData& data);
    virtual void Reconnect(const std::string& host);
    virtual void Reconnect(const ConnectionData& data);
    virtual void Disconnect();
    virtual std::string GetServerHost();
    virtual std::string GetDeviceId();
    virtual void SetDeviceId(const std::string& deviceId);
    virtual void SetServerHost(const std::string& host);
    // Component hooks: created, before the first tick, destroyed, and once per frame (main thread).
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnDestroy();
    virtual void Tick() {}
    virtual int SetDebugLogging(bool enabled);

    // The Send family, in slot order.
    virtual int SendPingRequest() { return 1; }
    virtual int SendControlParams(const std::vector<ControlParamItem>&) { return 1; }
    virtual int SendControlParamRequest(const ControlParamItem&) { return 1; }
    virtual int SendLayout(const LayoutInfo*) { return 1; }
    virtual int GetLayout(std::uint32_t, LayoutType) { return 1; }
    virtual int SendEvent(const EventInfo&) { return 1; }
    virtual int SendLayoutEvent(EventInfoAction, const std::string&, const std::string&, const std::string&, bool) { return 1; }
    virtual int SendLayoutEventEditBegin(const std::string& layoutUId, const std::string& widgetUId, const std::string& version);
    virtual int SendLayoutEventEditEnd(const std::string& layoutUId, const std::string& widgetUId, const std::string& version);
    virtual int SendWidgetEvent(EventInfoAction, const std::string&, const std::string&, const std::string&, const std::string&) { return 1; }
    virtual int SendControlEvent(EventInfoAction, const std::string&, const std::string&, const std::string&, const std::string&,
        const std::string&)
    {
        return 1;
    }
    virtual int SendControlEvent(EventInfoAction action, const std::string& layoutUId, const std::string& widgetUId, const std::string& controlUId);
    virtual int SendBluetoothDisconnectEvent() { return 1; }
    virtual int SendControlPresetRequest() { return 1; }
    virtual int SendControlPreset(const LayoutInfo*) { return 1; }
    virtual int SendWidgetScreenShot(const WidgetScreenShotInfo*) { return 1; }
    virtual int SendWidgetDuplicate(const WidgetDuplicateInfo*) { return 1; }
    virtual int SendGatewayServiceRequest() { return 1; }
    virtual int SendPluginCatalogRequest() { return 1; }
    virtual int SendPluginParamsRequest(const std::string&, const std::string&) { return 1; }
    virtual int SendStartPluginRequest(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
        const std::string&, const std::string&)
    {
        return 1;
    }
    virtual int SendStopPluginRequest(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
        const std::string&, const std::string&)
    {
        return 1;
    }
    virtual int SendControlParamDeleteRequest(const std::string&, const std::string&, const std::string&) { return 1; }
    virtual int SendStorageItemRequest(const StorageItems&) { return 1; }
    virtual int SendRouteActionRequest(RouteActionType, const std::string&, const std::string&, const std::string&, const GatewayParamItem*)
    {
        return 1;
    }
    virtual int SendRouteActionRequestEnable(const std::string& gatewayUId, const std::string& widgetUId, const std::string& layoutUId);
    virtual int SendRouteActionRequestDisable(const std::string& gatewayUId, const std::string& widgetUId, const std::string& layoutUId);
    // The gateway uid sent is the record's own.
    virtual int SendRouteActionRequestCreate(const std::string& gatewayUId, const std::string& widgetUId, const std::string& layoutUId,
        const GatewayParamItem& gatewayParam);
    virtual int SendRouteActionRequestDelete(const std::string& gatewayUId, const std::string& widgetUId, const std::string& layoutUId);
    // Sends one error-log record (request 60). Not sent (1), and nothing queued, while the
    // transport is missing or not Connected, Authorizing or Ready.
    virtual int SendErrorLog(const std::string& errorCode, const std::string& logFileName,
        const std::string& timeStamp, const std::string& message, std::uint32_t lineCount);
    virtual int SendRefreshLayoutRequest(const std::string&, const std::string&) { return 1; }
    virtual int SendUserAuthorizationRequest() { return 1; }
    virtual int SendClipboardText(const std::string&) { return 1; }

    // Links the protocol to the outermost member of a chain (replacing the callbacks of an earlier one).
    void SetTransport(ITransport* transport);
    ITransport* Transport() const { return transport_; }
    ETransportStatus GetTransportStatus() const;
    ITransport::EServerSearchMode GetServerSearchMode() const;
    static std::string GenerateSessionId();

    void SetDebugMode(bool debugMode);
    bool GetDebugMode() const;
    void SetAppVersionPVW(const std::string& version);
    std::string GetAppVersionPVW() const;
    void SetControlMacrotype(const std::string& macrotype);
    std::string GetControlMacrotype() const;

    const std::string& AppVersionPVA() const { return appVersionPVA_; }
    void SetAppVersionPVA(std::string version) { appVersionPVA_ = std::move(version); }
    std::uint32_t UIVersionPVA() const { return uiVersionPVA_; }
    void SetUIVersionPVA(std::uint32_t version) { uiVersionPVA_ = version; }
    std::string SessionId() const;
    void SetSessionId(std::string sessionId);
    int ReconnectRetriesCount() const;

protected:
    void RaiseServerCallback(std::shared_ptr<const ServerCallbackInfo> info);
    bool HasServerCallback() const;
    // The remembered reconnection target: a host text (Wi-Fi, Bluetooth) or relay data.
    std::optional<std::string> ReconnectionHost() const;
    std::optional<ConnectionData> ReconnectionData() const;

private:
    ITransport* transport_ = nullptr;
    mutable std::mutex mutex_;  // guards the fields below, which link threads and the main thread share
    ServerResponseDelegate serverCallback_;
    TransportStatusChangedDelegate transportStatusChanged_;
    std::string serverHost_;
    std::string deviceId_;
    std::string sessionId_;
    std::string appVersionPVA_;
    std::uint32_t uiVersionPVA_ = 0;
    bool debugMode_ = false;
    std::string appVersionPVW_;
    std::string controlMacrotype_;
    int reconnectRetriesCount_ = 0;
    std::optional<std::string> reconnectionCache1_;
    std::optional<ConnectionData> reconnectionCache2_;
};

} // namespace NetworkCore
