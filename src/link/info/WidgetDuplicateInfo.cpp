#include "link/info/WidgetDuplicateInfo.h"

#include "link/logging/Logger.h"

#include <utility>

namespace NetworkCore {

namespace Proto = Pavox::Network::Proto;

WidgetDuplicateInfo::WidgetDuplicateInfo(std::uint32_t uiVersionPVA, InfoText layoutUID, InfoText widgetUID,
    InfoText widgetVersion, InfoText widgetMetadataUID)
    : layoutUID_(std::move(layoutUID)),
      widgetUID_(std::move(widgetUID)),
      widgetVersion_(std::move(widgetVersion)),
      widgetMetadataUID_(std::move(widgetMetadataUID)),
      uiVersionPVA_(uiVersionPVA)
{
}

std::optional<Proto::TcpMessage::WidgetDuplicateInfo> WidgetDuplicateInfo::Serialize(
    const WidgetDuplicateInfo* widgetDuplicateInfo)
{
    if (!widgetDuplicateInfo) {
        Logger::Log("WidgetDuplicateInfo::Serialize: WidgetDuplicateInfo is null");
        return std::nullopt;
    }
    const WidgetDuplicateInfo& d = *widgetDuplicateInfo;
    Proto::TcpMessage::WidgetDuplicateInfo proto;
    if (d.layoutUID_) {
        proto.set_layoutuid(*d.layoutUID_);
    }
    if (d.widgetUID_) {
        proto.set_widgetuid(*d.widgetUID_);
    }
    if (d.widgetVersion_) {
        proto.set_widgetversion(*d.widgetVersion_);
    }
    if (d.widgetMetadataUID_) {
        proto.set_widgetmetadatauid(*d.widgetMetadataUID_);
    }
    proto.set_uiversionpva(d.uiVersionPVA_);
    return proto;
}

std::optional<WidgetDuplicateInfo> WidgetDuplicateInfo::Deserialize(const Proto::TcpMessage::WidgetDuplicateInfo* protoInfo)
{
    if (!protoInfo) {
        Logger::Log("WidgetDuplicateInfo::Deserialize: protoInfo is null");
        return std::nullopt;
    }
    const auto& p = *protoInfo;
    return WidgetDuplicateInfo(p.uiversionpva(), TextOf(p.has_layoutuid(), p.layoutuid()),
        TextOf(p.has_widgetuid(), p.widgetuid()), TextOf(p.has_widgetversion(), p.widgetversion()),
        TextOf(p.has_widgetmetadatauid(), p.widgetmetadatauid()));
}

} // namespace NetworkCore
