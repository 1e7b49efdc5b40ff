#pragma once

#include "engine/loop/Clock.h"
#include "link/session/BaseProtocol.h"

#include "TcpMessage.pb.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

namespace NetworkCore {

// What the handshake tells the desktop about this device beyond the hardware and software JSON.
struct ProtocolDeviceFacts {
    std::uint32_t ScreenWidth = 0;
    std::uint32_t ScreenHeight = 0;
};

// The protobuf session: the authorisation handshake with its resends and time-out, reconnects
// during authorisation, the dispatch of every server message to a typed record, and the sends.
// From Connected until the desktop accepts the handshake only its answer is taken: any other
// frame drops the link.
class ProtobufProtocol final : public BaseProtocol {
public:
    ProtobufProtocol(const engine::IClock& clock, ProtocolDeviceFacts facts = {});

    int SendRaw(const Bytes& bytes) override;
    int SendString(const std::string& text, const std::function<void()>& callback) override;
    void OnServerCallback(const Bytes& bytes) override;
    void OnTransportStatusChanged(ETransportStatus status) override;
    void OnCreate() override;
    void OnStart() override;
    void Tick() override;
    int SetDebugLogging(bool enabled) override;

    int SendPingRequest() override;
    int SendControlParams(const std::vector<ControlParamItem>& controlParams) override;
    int SendControlParamRequest(const ControlParamItem& controlParam) override;
    int SendLayout(const LayoutInfo* layoutInfo) override;
    int GetLayout(std::uint32_t uiVersionPVA, LayoutType layoutType) override;
    int SendEvent(const EventInfo& eventInfo) override;
    int SendLayoutEvent(EventInfoAction action, const std::string& layoutUId, const std::string& widgetUId, const std::string& info,
        bool result) override;
    int SendWidgetEvent(EventInfoAction action, const std::string& layoutUId, const std::string& widgetUId, const std::string& email,
        const std::string& orientationValue) override;
    using IProtocol::SendControlEvent;
    int SendControlEvent(EventInfoAction action, const std::string& layoutUId, const std::string& widgetUId, const std::string& controlUId,
        const std::string& controlParamName, const std::string& controlParamValue) override;
    int SendBluetoothDisconnectEvent() override;
    int SendControlPresetRequest() override;
    int SendControlPreset(const LayoutInfo* layoutInfo) override;
    int SendWidgetScreenShot(const WidgetScreenShotInfo* screenInfo) override;
    int SendWidgetDuplicate(const WidgetDuplicateInfo* duplicateInfo) override;
    int SendGatewayServiceRequest() override;
    int SendPluginCatalogRequest() override;
    int SendPluginParamsRequest(const std::string& pluginUId, const std::string& pluginHash) override;
    int SendStartPluginRequest(const std::string& widgetUId, const std::string& controlUId, const std::string& pluginUId,
        const std::string& pluginParamName, const std::string& pluginParamType, const std::string& controlParamUId,
        const std::string& controlParamName) override;
    int SendStopPluginRequest(const std::string& widgetUId, const std::string& controlUId, const std::string& pluginUId,
        const std::string& pluginParamName, const std::string& pluginParamType, const std::string& controlParamUId,
        const std::string& controlParamName) override;
    int SendControlParamDeleteRequest(const std::string& layoutUId, const std::string& widgetUId, const std::string& gatewayUId) override;
    int SendStorageItemRequest(const StorageItems& storageItems) override;
    int SendRouteActionRequest(RouteActionType action, const std::string& gatewayUId, const std::string& widgetUId,
        const std::string& layoutUId, const GatewayParamItem* gatewayParam) override;
    int SendErrorLog(const std::string& errorCode, const std::string& logFileName, const std::string& timeStamp,
        const std::string& message, std::uint32_t lineCount) override;
    int SendRefreshLayoutRequest(const std::string& layoutUid, const std::string& widgetUid) override;
    int SendClipboardText(const std::string& text) override;

    // A link dropped before its handshake completed is made again after a wait that doubles from
    // FirstReconnectDelay to MaxReconnectDelay: a desktop that cuts every link is not hammered,
    // and one that is back within the retries' span (about 70 s) is reached again.
    static constexpr std::chrono::milliseconds FirstReconnectDelay{250};
    static constexpr std::chrono::milliseconds MaxReconnectDelay{4000};

    void ResetAuthorization();
    bool IsWaitingForAuthorizationResponse() const { return waitingForAuthorizationResponse_.load(); }

private:
    using Message = Pavox::Network::Proto::TcpMessage;

    void SendHandshake();
    void ReconnectDuringAuthorization();
    // Makes the link again once the wait of a drop during authorisation has passed.
    void TickReconnect(engine::Duration now);
    void OnAuthorizationResponse(const Message& message);
    // False (and the link dropped) for a frame other than the handshake's answer while one is awaited.
    // `message` is null for a frame that did not decode; `what` names the frame in the log.
    bool AcceptedDuringHandshake(const Message* message, const std::string& what);
    int Send(Message& message);
    int SendRequest(Message::RequestType request);
    int SendEventRecord(Message::RequestType request, const EventInfo& event, const InfoText& email);

    const engine::IClock& clock_;
    const ProtocolDeviceFacts facts_;
    std::recursive_mutex lockKey_;
    Message::ServerAuthInfo authInfo_;     // under lockKey_
    std::atomic<bool> waitingForAuthorizationResponse_{false};
    std::atomic<bool> handshakeStampPending_{false};
    std::atomic<bool> awaitingHandshake_{false};     // a link is up and not yet authorised
    std::atomic<bool> droppedOutOfTurn_{false};      // logged once per link
    engine::Duration authorizationRequestTimeStamp_{0};  // main thread only
    std::atomic<int> authorizationTime_{0};
    std::atomic<bool> reconnectPending_{false};       // raised on the link's thread, made by Tick
    std::optional<engine::Duration> reconnectDueAt_;  // main thread only
};

} // namespace NetworkCore
