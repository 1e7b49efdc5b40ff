#include "link/info/ControlParamItem.h"

#include <utility>

namespace NetworkCore {

ControlParamItem::ControlParamItem(InfoText layoutUId, InfoText widgetUId, InfoText controlUId, InfoText controlType,
    InfoText controlParamUId, InfoText controlParamName, InfoText controlParamValue, InfoText controlParamType)
    : layoutUId_(std::move(layoutUId)),
      widgetUId_(std::move(widgetUId)),
      controlUId_(std::move(controlUId)),
      controlType_(std::move(controlType)),
      controlParamUId_(std::move(controlParamUId)),
      controlParamName_(std::move(controlParamName)),
      controlParamValue_(std::move(controlParamValue)),
      controlParamType_(std::move(controlParamType))
{
}

Pavox::Network::Proto::TcpMessage::ControlParamInfo ControlParamItem::Serialize(
    const ControlParamItem& item, const InfoText& email)
{
    Pavox::Network::Proto::TcpMessage::ControlParamInfo proto;
    const auto put = [](const InfoText& text, auto set) {
        if (text) {
            set(*text);
        }
    };
    put(item.layoutUId_, [&](const std::string& t) { proto.set_layoutuid(t); });
    put(item.widgetUId_, [&](const std::string& t) { proto.set_widgetuid(t); });
    put(item.controlUId_, [&](const std::string& t) { proto.set_controluid(t); });
    put(item.controlType_, [&](const std::string& t) { proto.set_controltype(t); });
    put(item.controlParamUId_, [&](const std::string& t) { proto.set_controlparamuid(t); });
    put(item.controlParamName_, [&](const std::string& t) { proto.set_paramname(t); });
    put(item.controlParamValue_, [&](const std::string& t) { proto.set_paramvalue(t); });
    put(item.controlParamType_, [&](const std::string& t) { proto.set_paramtype(t); });
    put(email, [&](const std::string& t) { proto.set_email(t); });
    return proto;
}

ControlParamItem ControlParamItem::Deserialize(const Pavox::Network::Proto::TcpMessage::ControlParamInfo& proto)
{
    return ControlParamItem(TextOf(proto.has_layoutuid(), proto.layoutuid()),
        TextOf(proto.has_widgetuid(), proto.widgetuid()), TextOf(proto.has_controluid(), proto.controluid()),
        TextOf(proto.has_controltype(), proto.controltype()),
        TextOf(proto.has_controlparamuid(), proto.controlparamuid()),
        TextOf(proto.has_paramname(), proto.paramname()), TextOf(proto.has_paramvalue(), proto.paramvalue()),
        TextOf(proto.has_paramtype(), proto.paramtype()));
}

} // namespace NetworkCore
