#include "link/info/EventInfo.h"

#include <utility>

namespace NetworkCore {

namespace Proto = Pavox::Network::Proto;

EventInfo::EventInfo(Proto::TcpMessage_EventInfoType type, Proto::TcpMessage_EventInfoAction action,
    Proto::TcpMessage_LayoutType layoutType, InfoText layoutUId, InfoText info, bool result,
    std::optional<ControlParamItem> controlParam)
    : EventInfo(type, action, layoutType, std::move(layoutUId), std::string(), std::move(info), result,
          std::move(controlParam))
{
}

EventInfo::EventInfo(Proto::TcpMessage_EventInfoType type, Proto::TcpMessage_EventInfoAction action,
    Proto::TcpMessage_LayoutType layoutType, InfoText layoutUId, InfoText widgetUId, InfoText info, bool result,
    std::optional<ControlParamItem> controlParam)
    : Type(type),
      Action(action),
      LayoutType(layoutType),
      LayoutUId(std::move(layoutUId)),
      Info(std::move(info)),
      Result(result),
      ControlParam(std::move(controlParam)),
      WidgetUId(std::move(widgetUId))
{
}

Proto::TcpMessage::EventInfo EventInfo::Serialize(const EventInfo& event, const InfoText& email)
{
    Proto::TcpMessage::EventInfo proto;
    proto.set_type(event.Type);
    proto.set_action(event.Action);
    proto.set_layouttype(event.LayoutType);
    if (event.LayoutUId) {
        proto.set_layoutuid(*event.LayoutUId);
    }
    if (event.WidgetUId) {
        proto.set_widgetuid(*event.WidgetUId);
    }
    if (event.Info) {
        proto.set_info(*event.Info);
    }
    proto.set_result(event.Result);
    if (event.ControlParam) {
        *proto.mutable_controlparam() = ControlParamItem::Serialize(*event.ControlParam, email);
    }
    return proto;
}

std::optional<EventInfo> EventInfo::Deserialize(const Proto::TcpMessage::EventInfo* proto)
{
    if (!proto) {
        return std::nullopt;
    }
    std::optional<ControlParamItem> controlParam;
    if (proto->has_controlparam()) {
        controlParam = ControlParamItem::Deserialize(proto->controlparam());
    }
    return EventInfo(static_cast<Proto::TcpMessage_EventInfoType>(proto->type()),
        static_cast<Proto::TcpMessage_EventInfoAction>(proto->action()),
        static_cast<Proto::TcpMessage_LayoutType>(proto->layouttype()),
        TextOf(proto->has_layoutuid(), proto->layoutuid()), TextOf(proto->has_widgetuid(), proto->widgetuid()),
        TextOf(proto->has_info(), proto->info()), proto->result(), std::move(controlParam));
}

} // namespace NetworkCore
