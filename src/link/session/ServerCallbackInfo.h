#pragma once

#include "link/info/ControlParamInfo.h"
#include "link/info/EventInfo.h"
#include "link/info/WidgetLayoutInfo.h"
#include "link/transport/ITransport.h"

#include "TcpMessage.pb.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace NetworkCore {

enum class EServerCallbackInfoType : std::int32_t {
    EServerCallbackInfoType_Raw = 0,
    EServerCallbackInfoType_String = 1,
    EServerCallbackInfoType_EventInfo = 2,
    EServerCallbackInfoType_WidgetLayoutInfo = 3,
    EServerCallbackInfoType_WindowOpaqueLevel = 4,
    EServerCallbackInfoType_ControlParamInfo = 5,
    EServerCallbackInfoType_ControlParamResponse = 6,
    EServerCallbackInfoType_ControlPresetResponse = 7,
    EServerCallbackInfoType_UIDResponse = 8,
    EServerCallbackInfoType_GatewayServiceResponse = 9,
    EServerCallbackInfoType_PluginCatalogResponse = 10,
    EServerCallbackInfoType_OSParamsResponse = 11,
    EServerCallbackInfoType_PluginParamsResponse = 12,
    EServerCallbackInfoType_PingResponse = 13,
    EServerCallbackInfoType_StorageItem = 14,
    EServerCallbackInfoType_UserPermissionsResponse = 15,
};

enum class ECallbackActionType : std::int32_t {
    ECallbackActionType_None = 0,
    ECallbackActionType_Set = 1,
    ECallbackActionType_Add = 2,
    ECallbackActionType_Remove = 3,
    ECallbackActionType_Get = 4,
};

// One decoded server message as the app receives it; immutable once made. The kinds below are a
// closed family of payload records, kept together.
class ServerCallbackInfo {
public:
    virtual ~ServerCallbackInfo() = default;
    EServerCallbackInfoType ServerCallbackInfoType() const { return serverCallbackInfoType_; }
    ECallbackActionType ActionType() const { return actionType_; }
    // The length of the frame it was decoded from (0 when made by hand), for the queues' bounds.
    std::size_t FrameBytes() const { return frameBytes_; }
    // Set once by the protocol, before the message is raised.
    void SetFrameBytes(std::size_t bytes) { frameBytes_ = bytes; }

protected:
    explicit ServerCallbackInfo(EServerCallbackInfoType type, ECallbackActionType action = ECallbackActionType::ECallbackActionType_None)
        : serverCallbackInfoType_(type), actionType_(action)
    {
    }

private:
    EServerCallbackInfoType serverCallbackInfoType_;
    ECallbackActionType actionType_;
    std::size_t frameBytes_ = 0;
};

// A kind with one payload of type T, fixed to its type value.
template <class T, EServerCallbackInfoType Kind>
class ServerCallbackInfoOf : public ServerCallbackInfo {
public:
    ServerCallbackInfoOf(T payload, ECallbackActionType action) : ServerCallbackInfo(Kind, action), payload_(std::move(payload)) {}

protected:
    const T& Payload() const { return payload_; }

private:
    T payload_;
};

#define PVA_SERVER_CALLBACK_KIND(Name, Type, Kind, Property)                                                            \
    class Name final : public ServerCallbackInfoOf<Type, EServerCallbackInfoType::Kind> {                              \
    public:                                                                                                            \
        using ServerCallbackInfoOf::ServerCallbackInfoOf;                                                              \
        const Type& Property() const { return Payload(); }                                                             \
    }

PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_EventInfo, std::optional<NetworkCore::EventInfo>, EServerCallbackInfoType_EventInfo, EventInfo);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_WidgetLayoutInfo, std::optional<NetworkCore::WidgetLayoutInfo>,
    EServerCallbackInfoType_WidgetLayoutInfo, WidgetLayoutInfo);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_WindowOpaqueLevel, std::uint32_t, EServerCallbackInfoType_WindowOpaqueLevel, WindowOpaqueLevel);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_ControlParamInfo, std::optional<NetworkCore::ControlParamInfo>,
    EServerCallbackInfoType_ControlParamInfo, ControlParamInfo);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_ControlParamResponse, std::optional<NetworkCore::ControlParamInfo>,
    EServerCallbackInfoType_ControlParamResponse, ControlParamInfo);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_ControlPresetResponse, std::optional<NetworkCore::WidgetLayoutInfo>,
    EServerCallbackInfoType_ControlPresetResponse, Preset);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_GatewayServiceResponse, std::string, EServerCallbackInfoType_GatewayServiceResponse, GatewayService);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_PluginCatalogResponse, std::string, EServerCallbackInfoType_PluginCatalogResponse, PluginCatalog);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_OSParamsResponse, std::string, EServerCallbackInfoType_OSParamsResponse, OSParams);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_PluginParamsResponse, std::string, EServerCallbackInfoType_PluginParamsResponse, PluginParams);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_PingResponse, std::int32_t, EServerCallbackInfoType_PingResponse, Timestamp);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_StorageItem, std::vector<Pavox::Network::Proto::TcpMessage::StorageItemInfo>,
    EServerCallbackInfoType_StorageItem, StorageItems);
PVA_SERVER_CALLBACK_KIND(ServerCallbackInfo_UserPermissionsResponse, std::optional<Pavox::Network::Proto::TcpMessage::UserConfiguration>,
    EServerCallbackInfoType_UserPermissionsResponse, Config);

#undef PVA_SERVER_CALLBACK_KIND

// The raw-data and string-data kinds take their payload alone; their action is always None.
class ServerCallbackInfo_RawData final : public ServerCallbackInfoOf<Bytes, EServerCallbackInfoType::EServerCallbackInfoType_Raw> {
public:
    explicit ServerCallbackInfo_RawData(Bytes rawData) : ServerCallbackInfoOf(std::move(rawData), ECallbackActionType::ECallbackActionType_None) {}
    const Bytes& RawData() const { return Payload(); }
};

class ServerCallbackInfo_StringData final : public ServerCallbackInfoOf<std::string, EServerCallbackInfoType::EServerCallbackInfoType_String> {
public:
    explicit ServerCallbackInfo_StringData(std::string stringData)
        : ServerCallbackInfoOf(std::move(stringData), ECallbackActionType::ECallbackActionType_None)
    {
    }
    const std::string& StringData() const { return Payload(); }
};

} // namespace NetworkCore
