#include "link/info/WidgetInfo.h"

#include "link/logging/Logger.h"

#include <utility>

namespace NetworkCore {

namespace Proto = Pavox::Network::Proto;

WidgetInfo::WidgetInfo(std::uint32_t uiVersionPVA, InfoText uid, InfoText name, InfoText version, InfoText description,
    bool isAuthor, InfoText assetName, float sortingOrder, InfoText assetHash, InfoText pinnedLayoutUId,
    std::vector<std::string> permissions, InfoText versionUpdated)
    : uiVersionPVA_(uiVersionPVA),
      uid_(std::move(uid)),
      name_(std::move(name)),
      version_(std::move(version)),
      description_(std::move(description)),
      sortingOrder_(sortingOrder),
      isAuthor_(isAuthor),
      assetName_(std::move(assetName)),
      assetHash_(std::move(assetHash)),
      pinnedLayoutUId_(std::move(pinnedLayoutUId)),
      versionUpdated_(std::move(versionUpdated)),
      permissions_(std::move(permissions))
{
}

WidgetInfo::WidgetInfo(std::uint32_t uiVersionPVA, InfoText uid, InfoText name, InfoText version, InfoText description,
    InfoText assetName, InfoText assetHash, float sortingOrder, InfoText pinnedLayoutUId,
    std::vector<std::string> permissions, InfoText versionUpdated)
    : WidgetInfo(uiVersionPVA, std::move(uid), std::move(name), std::move(version), std::move(description), false,
          std::move(assetName), sortingOrder, std::move(assetHash), std::move(pinnedLayoutUId), std::move(permissions),
          std::move(versionUpdated))
{
}

void WidgetInfo::AddControlParam(ControlParamItem param)
{
    if (!param.ControlUId() || param.ControlUId()->empty()) {
        Logger::Log("WidgetInfo::AddControlParam: ControlUId is null or emtpy!");
        return;
    }
    if (!param.ControlParamUId() || param.ControlParamUId()->empty()) {
        Logger::Log("WidgetInfo::AddControlParam: ControlParamUId is null or emtpy!");
        return;
    }
    controlParams_.push_back(std::move(param));
}

Proto::TcpMessage::WidgetInfo WidgetInfo::Serialize(const WidgetInfo& widgetInfo)
{
    Proto::TcpMessage::WidgetInfo proto;
    const auto put = [](const InfoText& text, std::string* (Proto::TcpMessage::WidgetInfo::*mutableText)(),
                         Proto::TcpMessage::WidgetInfo& target) {
        if (text) {
            *(target.*mutableText)() = *text;
        }
    };
    proto.set_uiversionpva(widgetInfo.uiVersionPVA_);
    put(widgetInfo.uid_, &Proto::TcpMessage::WidgetInfo::mutable_uid, proto);
    put(widgetInfo.name_, &Proto::TcpMessage::WidgetInfo::mutable_name, proto);
    put(widgetInfo.version_, &Proto::TcpMessage::WidgetInfo::mutable_version, proto);
    put(widgetInfo.description_, &Proto::TcpMessage::WidgetInfo::mutable_description, proto);
    proto.set_sortingorder(widgetInfo.sortingOrder_);
    proto.set_isauthor(widgetInfo.isAuthor_);
    put(widgetInfo.assetName_, &Proto::TcpMessage::WidgetInfo::mutable_assetname, proto);
    put(widgetInfo.assetHash_, &Proto::TcpMessage::WidgetInfo::mutable_assethash, proto);
    put(widgetInfo.pinnedLayoutUId_, &Proto::TcpMessage::WidgetInfo::mutable_pinnedlayoutuid, proto);
    for (const std::string& permission : widgetInfo.permissions_) {
        proto.add_permissions(permission);
    }
    put(widgetInfo.versionUpdated_, &Proto::TcpMessage::WidgetInfo::mutable_versionupdated, proto);
    for (const WidgetMetadataInfo& metadata : widgetInfo.metadata_) {
        *proto.add_metadata() = WidgetMetadataInfo::Serialize(metadata);
    }
    for (const ControlParamItem& param : widgetInfo.controlParams_) {
        *proto.add_controlparams() = ControlParamItem::Serialize(param, std::string());
    }
    for (const GatewayParamItem& gateway : widgetInfo.gatewayParams_) {
        *proto.add_gatewayparams() = GatewayParamItem::Serialize(gateway);
    }
    return proto;
}

std::optional<WidgetInfo> WidgetInfo::Deserialize(const Proto::TcpMessage::WidgetInfo* protoInfo)
{
    if (!protoInfo) {
        Logger::Log("WidgetInfo::Deserialize: protoInfo is null");
        return std::nullopt;
    }
    const Proto::TcpMessage::WidgetInfo& p = *protoInfo;
    WidgetInfo widget(p.uiversionpva(), TextOf(p.has_uid(), p.uid()), TextOf(p.has_name(), p.name()),
        TextOf(p.has_version(), p.version()), TextOf(p.has_description(), p.description()), p.isauthor(),
        TextOf(p.has_assetname(), p.assetname()), p.sortingorder(), TextOf(p.has_assethash(), p.assethash()),
        TextOf(p.has_pinnedlayoutuid(), p.pinnedlayoutuid()),
        std::vector<std::string>(p.permissions().begin(), p.permissions().end()),
        TextOf(p.has_versionupdated(), p.versionupdated()));
    for (const auto& metadata : p.metadata()) {
        widget.AddMetadata(WidgetMetadataInfo::Deserialize(metadata));
    }
    for (const auto& param : p.controlparams()) {
        widget.AddControlParam(ControlParamItem::Deserialize(param));
    }
    for (const auto& gateway : p.gatewayparams()) {
        widget.AddGatewayParam(GatewayParamItem::Deserialize(gateway));
    }
    return widget;
}

} // namespace NetworkCore
