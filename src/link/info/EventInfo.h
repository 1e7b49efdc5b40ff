#pragma once

#include "link/info/ControlParamItem.h"
#include "link/info/InfoText.h"

#include "TcpMessage.pb.h"

#include <optional>

namespace NetworkCore {

// One event between the app and the desktop server. The enumerations may hold numbers outside
// their members, as received.
struct EventInfo {
    Pavox::Network::Proto::TcpMessage_EventInfoType Type = Pavox::Network::Proto::TcpMessage::SystemEvent;
    Pavox::Network::Proto::TcpMessage_EventInfoAction Action = Pavox::Network::Proto::TcpMessage::SystemBluetoothDisconnect;
    Pavox::Network::Proto::TcpMessage_LayoutType LayoutType = Pavox::Network::Proto::TcpMessage::LayoutPreset;
    InfoText LayoutUId;
    InfoText Info;
    bool Result = false;
    std::optional<ControlParamItem> ControlParam;
    InfoText WidgetUId;

    // WidgetUId becomes empty text.
    EventInfo(Pavox::Network::Proto::TcpMessage_EventInfoType type, Pavox::Network::Proto::TcpMessage_EventInfoAction action,
        Pavox::Network::Proto::TcpMessage_LayoutType layoutType, InfoText layoutUId, InfoText info, bool result,
        std::optional<ControlParamItem> controlParam);
    EventInfo(Pavox::Network::Proto::TcpMessage_EventInfoType type, Pavox::Network::Proto::TcpMessage_EventInfoAction action,
        Pavox::Network::Proto::TcpMessage_LayoutType layoutType, InfoText layoutUId, InfoText widgetUId, InfoText info,
        bool result, std::optional<ControlParamItem> controlParam);

    static Pavox::Network::Proto::TcpMessage::EventInfo Serialize(const EventInfo& event, const InfoText& email);
    // Nothing for no record.
    static std::optional<EventInfo> Deserialize(const Pavox::Network::Proto::TcpMessage::EventInfo* proto);
};

} // namespace NetworkCore
