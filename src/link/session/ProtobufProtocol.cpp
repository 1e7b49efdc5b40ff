#include "link/session/ProtobufProtocol.h"

#include "link/codec/WireCodec.h"
#include "link/connection/NetworkConnectionException.h"
#include "link/device/DeviceInfo.h"
#include "link/info/ControlParamInfo.h"
#include "link/info/WidgetDuplicateInfo.h"
#include "link/info/WidgetLayoutInfo.h"
#include "link/info/WidgetScreenShotInfo.h"
#include "link/logging/Logger.h"
#include "link/manager/NetworkManager.h"
#include "link/session/ServerCallbackInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace NetworkCore {

namespace {

using Message = Pavox::Network::Proto::TcpMessage;

constexpr int kResendStep = 2000;
constexpr int kAuthorizationTimeLimit = 10000;
constexpr auto kResendAfter = std::chrono::milliseconds(2001);
constexpr int kReconnectRetryLimit = 20;

constexpr auto kSet = ECallbackActionType::ECallbackActionType_Set;

bool IsRefusal(std::int32_t authState)
{
    switch (authState) {
    case Message::Authorization_Failed_Version:
    case Message::Authorization_Failed_Login:
    case Message::Authorization_Failed_Email:
    case Message::Authorization_Failed_UIVersion:
        return true;
    default:
        return false;
    }
}

std::string AuthStateName(std::int32_t authState)
{
    return Message::AuthStateType_IsValid(authState) ? Message::AuthStateType_Name(static_cast<Message::AuthStateType>(authState))
                                                     : std::to_string(authState);
}

const InfoText kEmpty = std::string();

} // namespace

ProtobufProtocol::ProtobufProtocol(const engine::IClock& clock, ProtocolDeviceFacts facts) : clock_(clock), facts_(facts) {}

void ProtobufProtocol::OnCreate()
{
    std::lock_guard lock(lockKey_);
    authInfo_.set_devicehardwareinfo(DeviceInfo::GetHardwareInfo(clock_));
    authInfo_.set_devicesoftwareinfo(DeviceInfo::GetSoftwareInfo());
    authInfo_.set_screenheight(facts_.ScreenHeight);
    authInfo_.set_screenwidth(facts_.ScreenWidth);
}

void ProtobufProtocol::OnStart()
{
    std::lock_guard lock(lockKey_);
    authInfo_.set_devicehardwareinfo(DeviceInfo::GetHardwareInfo(clock_));
}

int ProtobufProtocol::SetDebugLogging(bool enabled)
{
    Logger::SetLogging(enabled);
    return 0;
}

void ProtobufProtocol::ResetAuthorization()
{
    waitingForAuthorizationResponse_ = false;
    authorizationTime_ = 0;
    reconnectPending_ = false;
}

int ProtobufProtocol::Send(Message& message)
{
    message.set_requestid(0);
    auto encoded = WireCodec::SerializeToBytes(message);
    if (!encoded.Ok()) {
        throw NetworkConnectionException(encoded.error->ToString());
    }
    return SendThroughGate(encoded.bytes);
}

int ProtobufProtocol::SendRequest(Message::RequestType request)
{
    Message message;
    message.set_request(request);
    return Send(message);
}

int ProtobufProtocol::SendEventRecord(Message::RequestType request, const EventInfo& event, const InfoText& email)
{
    Message message;
    message.set_request(request);
    *message.mutable_event() = EventInfo::Serialize(event, email);
    return Send(message);
}

void ProtobufProtocol::SendHandshake()
{
    {
        std::lock_guard lock(lockKey_);
        try {
            const std::string sessionId = GenerateSessionId();
            SetSessionId(sessionId);
            Message message;
            message.set_request(Message::ClientToServer_Authorization);
            authInfo_.set_authstate(Message::Authorization_Request);
            authInfo_.set_protocolversionmajor(Message::VersionMajor);
            authInfo_.set_protocolversionminor(Message::VersionMinor);
            authInfo_.set_appversionpvw("");
            authInfo_.set_appversionpva(AppVersionPVA());
            authInfo_.set_uiversionpva(UIVersionPVA());
            authInfo_.set_controlmacrotype("");
            const std::string deviceId = GetDeviceId();
            authInfo_.set_deviceuid(deviceId.empty() ? "defaultId" : deviceId);
            authInfo_.set_sessionid(sessionId);
            authInfo_.set_debugmode(false);
            *message.mutable_authinfo() = authInfo_;
            Logger::Log("ProtobufProtocol::SendHandshake: AppVersionPVA: " + AppVersionPVA());
            Logger::Log("ProtobufProtocol::SendHandshake: UIVersionPVA: " + std::to_string(UIVersionPVA()));
            // A lost handshake is covered by the resend.
            Send(message);
            Transport()->ChangeTransportStatus(ETransportStatus::ETransportStatus_Authorizing);
            handshakeStampPending_ = true;
            waitingForAuthorizationResponse_ = true;
        } catch (const std::exception& error) {
            Logger::LogError(error.what());
            throw;
        }
    }
    Logger::Log("ProtobufProtocol::SendHandshake: send - waiting for response");
}

void ProtobufProtocol::OnTransportStatusChanged(ETransportStatus status)
{
    Logger::Log("[ProtobufProtocol]::[OnTransportStatusChanged] New: " + std::string(ToString(status))
        + "; Current: " + std::string(ToString(GetTransportStatus())));
    // The app sees every status before the protocol reacts to it.
    IProtocol::OnTransportStatusChanged(status);
    if (status == ETransportStatus::ETransportStatus_NotConnected) {
        awaitingHandshake_ = false;
        if (waitingForAuthorizationResponse_) {
            ReconnectDuringAuthorization();
        }
    } else if (status == ETransportStatus::ETransportStatus_Connected) {
        reconnectPending_ = false;
        awaitingHandshake_ = true;
        droppedOutOfTurn_ = false;
        waitingForAuthorizationResponse_ = false;
        authorizationTime_ = 0;
        SendHandshake();
    }
}

void ProtobufProtocol::ReconnectDuringAuthorization()
{
    const int count = ReconnectRetriesCount();
    if (count > kReconnectRetryLimit) {
        Logger::Log("[ProtobufProtocol]::[Reconnect][Timeout] _reconnectRetriesCount: " + std::to_string(count) + ";");
        waitingForAuthorizationResponse_ = false;
        authorizationTime_ = 0;
        Transport()->ReconnectTimeout();
        return;
    }
    Logger::Log("[ProtobufProtocol]::[Reconnect] _reconnectRetriesCount: " + std::to_string(count) + "; after a wait");
    reconnectPending_ = true;
}

void ProtobufProtocol::TickReconnect(engine::Duration now)
{
    if (!reconnectPending_.load()) {
        reconnectDueAt_.reset();
        return;
    }
    if (!reconnectDueAt_) {
        const int doublings = std::min(ReconnectRetriesCount(), 8);
        reconnectDueAt_ = now + std::min<engine::Duration>(MaxReconnectDelay, FirstReconnectDelay * (1 << doublings));
    }
    if (now < *reconnectDueAt_) {
        return;
    }
    reconnectPending_ = false;
    reconnectDueAt_.reset();
    if (const auto host = ReconnectionHost()) {
        Reconnect(*host);
    } else if (const auto data = ReconnectionData()) {
        Reconnect(*data);
    }
}

void ProtobufProtocol::Tick()
{
    const auto now = clock_.Now();
    TickReconnect(now);
    if (GetTransportStatus() != ETransportStatus::ETransportStatus_Authorizing || !waitingForAuthorizationResponse_) {
        return;
    }
    // The I/O thread raises the pending stamp before it starts waiting, so once the wait is seen
    // here the stamp of a handshake just sent is too; read the other way round, a handshake sent
    // between the two reads would be timed from the previous one and sent again at once.
    if (handshakeStampPending_.exchange(false)) {
        authorizationRequestTimeStamp_ = now;
    }
    if (authorizationTime_ > kAuthorizationTimeLimit) {
        Logger::Log("ProtobufProtocol::Update: Authorization Timeout!");
        waitingForAuthorizationResponse_ = false;
        authorizationTime_ = 0;
        Transport()->ReconnectTimeout();
    }
    if (now - authorizationRequestTimeStamp_ < kResendAfter) {
        return;
    }
    authorizationTime_ += kResendStep;
    Logger::Log("ProtobufProtocol::Update: Resend Handshake!");
    Logger::Log("AuthorizationTime: " + std::to_string(authorizationTime_.load()));
    SendHandshake();
    handshakeStampPending_ = false;
    authorizationRequestTimeStamp_ = now;
}

void ProtobufProtocol::OnAuthorizationResponse(const Message& message)
{
    if (!message.has_authinfo()) {
        throw NetworkConnectionException("The authorization response carries no AuthInfo");
    }
    const auto& reply = message.authinfo();
    waitingForAuthorizationResponse_ = false;
    authorizationTime_ = 0;
    if (IsRefusal(reply.authstate())) {
        // A refusal does not make the link Ready: the app learns of it as a reconnection time-out.
        Logger::LogError("ProtobufProtocol::OnServerCallback: auth refused: " + AuthStateName(reply.authstate()));
        Transport()->ReconnectTimeout();
        return;
    }
    awaitingHandshake_ = false;
    SetDebugMode(reply.debugmode());
    SetAppVersionPVW(reply.appversionpvw());
    SetControlMacrotype(reply.controlmacrotype());
    NetworkManager::SetSessionPVAToken(reply.sessionpvatoken());
    NetworkManager::SetSessionPVWTokenSalted3(reply.sessionpvwtokensalted3());
    Logger::Log("ProtobufProtocol::OnServerCallback: auth ok");
    Transport()->ChangeTransportStatus(ETransportStatus::ETransportStatus_Ready);
}

void ProtobufProtocol::OnServerCallback(const Bytes& bytes)
{
    // What the failure is logged under: the frame's own request, not a fixed one.
    std::string what = "an undecodable frame";
    try {
        auto decoded = WireCodec::Deserialize<Message>(std::span<const std::uint8_t>(bytes));
        if (decoded.Ok()) {
            const auto request = decoded.message->request();
            what = Message::RequestType_IsValid(request) ? Message::RequestType_Name(request) : "request " + std::to_string(request);
        }
        if (!AcceptedDuringHandshake(decoded.Ok() ? &*decoded.message : nullptr, what)) {
            return;
        }
        if (!decoded.Ok()) {
            throw NetworkConnectionException(decoded.error->ToString());
        }
        const Message& message = *decoded.message;
        std::shared_ptr<ServerCallbackInfo> info;
        switch (message.request()) {
        case Message::ServerToClient_AuthorizationResponse:
            OnAuthorizationResponse(message);
            return;
        case Message::Both_IncomingRawData:
            info = std::make_shared<ServerCallbackInfo_RawData>(Bytes(message.bytesvalue().begin(), message.bytesvalue().end()));
            break;
        case Message::Both_IncomingStringData:
            throw NetworkConnectionException("Both_IncomingStringData is not implemented!");
        case Message::ServerToClient_LayoutSet:
            info = std::make_shared<ServerCallbackInfo_WidgetLayoutInfo>(
                WidgetLayoutInfo::Deserialize(message.has_layout() ? &message.layout() : nullptr), kSet);
            break;
        case Message::ServerToClient_WindowOpaqueLevelSet:
            info = std::make_shared<ServerCallbackInfo_WindowOpaqueLevel>(message.uintvalue(), kSet);
            break;
        case Message::ServerToClient_ControlParamsSet:
            info = std::make_shared<ServerCallbackInfo_ControlParamInfo>(ControlParamInfo::Deserialize(&message.controlparams()), kSet);
            break;
        case Message::ServerToClient_ControlParamGetResponse:
            info = std::make_shared<ServerCallbackInfo_ControlParamResponse>(ControlParamInfo::Deserialize(&message.controlparams()), kSet);
            break;
        case Message::ServerToClient_EventSet:
            info = std::make_shared<ServerCallbackInfo_EventInfo>(EventInfo::Deserialize(message.has_event() ? &message.event() : nullptr), kSet);
            break;
        case Message::ServerToClient_ControlPresetGetResponse:
            info = std::make_shared<ServerCallbackInfo_ControlPresetResponse>(
                WidgetLayoutInfo::Deserialize(message.has_layout() ? &message.layout() : nullptr), kSet);
            break;
        case Message::ServerToClient_GatewayServiceGetResponse:
            info = std::make_shared<ServerCallbackInfo_GatewayServiceResponse>(message.stringvalue(), kSet);
            break;
        case Message::ServerToClient_PluginCatalogGetResponse:
            info = std::make_shared<ServerCallbackInfo_PluginCatalogResponse>(message.stringvalue(), kSet);
            break;
        case Message::ServerToClient_PluginParamsByUIdGetResponse:
            info = std::make_shared<ServerCallbackInfo_PluginParamsResponse>(message.stringvalue(), kSet);
            break;
        case Message::ServerToClient_PingResponse:
            info = std::make_shared<ServerCallbackInfo_PingResponse>(message.intvalue(), kSet);
            break;
        case Message::ServerToClient_StorageItemResponse:
            info = std::make_shared<ServerCallbackInfo_StorageItem>(
                std::vector<Message::StorageItemInfo>(message.storageitems().begin(), message.storageitems().end()), kSet);
            break;
        case Message::ServerToClient_UserPermissionsResponse:
            info = std::make_shared<ServerCallbackInfo_UserPermissionsResponse>(
                message.has_userconfig() ? std::optional(message.userconfig()) : std::nullopt, kSet);
            break;
        default:
            // Codes the app does not handle, and numbers outside the table, are dropped quietly.
            return;
        }
        info->SetFrameBytes(bytes.size());
        RaiseServerCallback(std::move(info));
    } catch (const std::exception& error) {
        Logger::LogNetwork("[" + what + "] Exception: " + error.what());
        throw;
    }
}

bool ProtobufProtocol::AcceptedDuringHandshake(const Message* message, const std::string& what)
{
    if (!awaitingHandshake_ || (message && message->request() == Message::ServerToClient_AuthorizationResponse)) {
        return true;
    }
    if (!droppedOutOfTurn_.exchange(true)) {
        Logger::LogError("[ProtobufProtocol]: the desktop sent " + what + " before the handshake completed; dropping the link");
        Transport()->DropLink();
    }
    return false;
}

int ProtobufProtocol::SendRaw(const Bytes& bytes)
{
    Message message;
    message.set_request(Message::Both_IncomingRawData);
    message.set_bytesvalue(std::string(bytes.begin(), bytes.end()));
    return Send(message);
}

// No part of the app sends strings; the envelope goes out with the default request code.
int ProtobufProtocol::SendString(const std::string&, const std::function<void()>&) { return SendRequest(Message::ClientToServer_Authorization); }

int ProtobufProtocol::SendPingRequest()
{
    Message message;
    message.set_request(Message::ClientToServer_PingRequest);
    message.set_intvalue(Logger::GetUnixtimeNow(clock_));
    return Send(message);
}

int ProtobufProtocol::SendControlParams(const std::vector<ControlParamItem>& controlParams)
{
    Message message;
    message.set_request(Message::ClientToServer_ControlParamsSet);
    for (const auto& item : controlParams) {
        *message.add_controlparams() = ControlParamItem::Serialize(item, kEmpty);
    }
    return Send(message);
}

int ProtobufProtocol::SendControlParamRequest(const ControlParamItem& controlParam)
{
    Message message;
    message.set_request(Message::ClientToServer_ControlParamGet);
    *message.add_controlparams() = ControlParamItem::Serialize(controlParam, kEmpty);
    return Send(message);
}

int ProtobufProtocol::SendLayout(const LayoutInfo* layoutInfo)
{
    Message message;
    message.set_request(Message::ClientToServer_LayoutSet);
    if (auto layout = LayoutInfo::Serialize(layoutInfo)) {
        *message.mutable_layout() = std::move(*layout);
    }
    return Send(message);
}

int ProtobufProtocol::GetLayout(std::uint32_t uiVersionPVA, LayoutType layoutType)
{
    Message message;
    message.set_request(Message::ClientToServer_LayoutGet);
    auto* layout = message.mutable_layout();
    layout->set_uiversionpva(uiVersionPVA);
    layout->set_passportuid("");
    layout->set_passporthash("");
    layout->set_uid("");
    layout->set_name("");
    layout->set_description("");
    layout->set_type(layoutType);
    return Send(message);
}

int ProtobufProtocol::SendEvent(const EventInfo& eventInfo)
{
    const auto action = eventInfo.Action;
    Logger::Log("Event: " + (Message::EventInfoAction_IsValid(action) ? Message::EventInfoAction_Name(action) : std::to_string(action)) + ";");
    return SendEventRecord(Message::ClientToServer_EventSet, eventInfo, kEmpty);
}

int ProtobufProtocol::SendLayoutEvent(EventInfoAction action, const std::string& layoutUId, const std::string& widgetUId,
    const std::string& info, bool result)
{
    return SendEvent(EventInfo(Message::LayoutEvent, action, Message::LayoutApplication, layoutUId, widgetUId, info, result, std::nullopt));
}

int ProtobufProtocol::SendWidgetEvent(EventInfoAction action, const std::string& layoutUId, const std::string& widgetUId,
    const std::string& email, const std::string& orientationValue)
{
    const ControlParamItem parameter(layoutUId, widgetUId, kEmpty, kEmpty, kEmpty, orientationValue.empty() ? "" : "Orientation",
        orientationValue, std::string("string"));
    const EventInfo event(Message::WidgetEvent, action, Message::LayoutApplication, layoutUId, kEmpty, kEmpty, true, parameter);
    return SendEventRecord(Message::ClientToServer_EventSet, event, email);
}

int ProtobufProtocol::SendControlEvent(EventInfoAction action, const std::string& layoutUId, const std::string& widgetUId,
    const std::string& controlUId, const std::string& controlParamName, const std::string& controlParamValue)
{
    const ControlParamItem parameter(layoutUId, widgetUId, controlUId, kEmpty, kEmpty, controlParamName, controlParamValue, std::string("string"));
    return SendEvent(EventInfo(Message::ControlEvent, action, Message::LayoutApplication, layoutUId, kEmpty, kEmpty, true, parameter));
}

int ProtobufProtocol::SendBluetoothDisconnectEvent()
{
    return SendEvent(EventInfo(Message::SystemEvent, Message::SystemBluetoothDisconnect, Message::LayoutNone, kEmpty, kEmpty, kEmpty, true,
        std::nullopt));
}

int ProtobufProtocol::SendControlPresetRequest() { return SendRequest(Message::ClientToServer_ControlPresetGet); }

int ProtobufProtocol::SendControlPreset(const LayoutInfo* layoutInfo)
{
    Message message;
    message.set_request(Message::ClientToServer_ControlPresetSet);
    if (auto layout = LayoutInfo::Serialize(layoutInfo)) {
        *message.mutable_layout() = std::move(*layout);
    }
    return Send(message);
}

int ProtobufProtocol::SendWidgetScreenShot(const WidgetScreenShotInfo* screenInfo)
{
    Message message;
    message.set_request(Message::ClientToServer_WidgetScreenShot);
    if (auto screenShot = WidgetScreenShotInfo::Serialize(screenInfo)) {
        *message.mutable_screenshot() = std::move(*screenShot);
    }
    return Send(message);
}

int ProtobufProtocol::SendWidgetDuplicate(const WidgetDuplicateInfo* duplicateInfo)
{
    Message message;
    message.set_request(Message::ClientToServer_WidgetDuplicate);
    if (auto duplicate = WidgetDuplicateInfo::Serialize(duplicateInfo)) {
        *message.mutable_widgetduplicate() = std::move(*duplicate);
    }
    return Send(message);
}

int ProtobufProtocol::SendGatewayServiceRequest() { return SendRequest(Message::ClientToServer_GatewayServiceGet); }
int ProtobufProtocol::SendPluginCatalogRequest() { return SendRequest(Message::ClientToServer_PluginCatalogGet); }

int ProtobufProtocol::SendPluginParamsRequest(const std::string& pluginUId, const std::string& pluginHash)
{
    nlohmann::ordered_json json;
    json["PluginUId"] = pluginUId;
    json["PluginHash"] = pluginHash;
    Message message;
    message.set_request(Message::ClientToServer_PluginParamsByUIdGet);
    message.set_stringvalue(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return Send(message);
}

namespace {

void FillPluginControl(Message& message, const std::string& widgetUId, const std::string& controlUId, const std::string& pluginUId,
    const std::string& pluginParamName, const std::string& pluginParamType, const std::string& controlParamUId,
    const std::string& controlParamName)
{
    auto* control = message.mutable_plugincontrol();
    control->set_widgetuid(widgetUId);
    control->set_controluid(controlUId);
    control->set_pluginuid(pluginUId);
    control->set_pluginparamname(pluginParamName);
    control->set_pluginparamtype(pluginParamType);
    control->set_controlparamuid(controlParamUId);
    control->set_controlparamname(controlParamName);
}

} // namespace

int ProtobufProtocol::SendStartPluginRequest(const std::string& widgetUId, const std::string& controlUId, const std::string& pluginUId,
    const std::string& pluginParamName, const std::string& pluginParamType, const std::string& controlParamUId,
    const std::string& controlParamName)
{
    Message message;
    message.set_request(Message::ClientToServer_StartPlugin);
    FillPluginControl(message, widgetUId, controlUId, pluginUId, pluginParamName, pluginParamType, controlParamUId, controlParamName);
    return Send(message);
}

int ProtobufProtocol::SendStopPluginRequest(const std::string& widgetUId, const std::string& controlUId, const std::string& pluginUId,
    const std::string& pluginParamName, const std::string& pluginParamType, const std::string& controlParamUId,
    const std::string& controlParamName)
{
    Message message;
    message.set_request(Message::ClientToServer_StopPlugin);
    FillPluginControl(message, widgetUId, controlUId, pluginUId, pluginParamName, pluginParamType, controlParamUId, controlParamName);
    return Send(message);
}

int ProtobufProtocol::SendControlParamDeleteRequest(const std::string& layoutUId, const std::string& widgetUId, const std::string& gatewayUId)
{
    nlohmann::ordered_json json;
    json["LayoutUId"] = layoutUId;
    json["WidgetUId"] = widgetUId;
    json["GatewayUId"] = gatewayUId;
    Message message;
    message.set_request(Message::ClientToServer_ControlParamDelete);
    message.set_stringvalue(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return Send(message);
}

int ProtobufProtocol::SendStorageItemRequest(const StorageItems& storageItems)
{
    Message message;
    message.set_request(Message::ClientToServer_StorageItemRequest);
    for (const auto& item : storageItems) {
        *message.add_storageitems() = item;
    }
    return Send(message);
}

int ProtobufProtocol::SendRouteActionRequest(RouteActionType action, const std::string& gatewayUId, const std::string& widgetUId,
    const std::string& layoutUId, const GatewayParamItem* gatewayParam)
{
    Message message;
    message.set_request(Message::ClientToServer_RouteActionRequest);
    auto* route = message.mutable_routeaction();
    route->set_action(action);
    route->set_gatewayuid(gatewayUId);
    route->set_widgetuid(widgetUId);
    route->set_layoutuid(layoutUId);
    if (gatewayParam) {
        *route->mutable_gatewayparam() = GatewayParamItem::Serialize(*gatewayParam);
    }
    return Send(message);
}

int ProtobufProtocol::SendErrorLog(const std::string& errorCode, const std::string& logFileName, const std::string& timeStamp,
    const std::string& message, std::uint32_t lineCount)
{
    Message envelope;
    envelope.set_request(Message::ClientToServer_SendErrorLog);
    auto* log = envelope.mutable_errorlog();
    log->set_errorcode(errorCode);
    log->set_logfilename(logFileName);
    log->set_timestamp(timeStamp);
    log->set_message(message);
    log->set_linecount(lineCount);
    return Send(envelope);
}

int ProtobufProtocol::SendRefreshLayoutRequest(const std::string& layoutUid, const std::string& widgetUid)
{
    return SendEvent(EventInfo(Message::LayoutEvent, Message::LayoutRefresh, Message::LayoutApplication, layoutUid, widgetUid, kEmpty, true,
        std::nullopt));
}

int ProtobufProtocol::SendClipboardText(const std::string& text)
{
    Message message;
    message.set_request(Message::ClientToServer_SendClipboard);
    auto* event = message.mutable_event();
    event->set_type(Message::SystemEvent);
    event->set_action(Message::MobileClipboardNewText);
    event->set_layoutuid("");
    event->set_widgetuid("");
    event->set_info(text);
    event->set_layouttype(Message::LayoutPreset);
    event->set_result(false);
    return Send(message);
}

} // namespace NetworkCore
