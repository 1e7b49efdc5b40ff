#include "link/info/PresetInfo.h"

#include <utility>

namespace NetworkCore {

PresetInfo::PresetInfo(InfoText uid, InfoText category, InfoText icon, InfoText json, InfoText description,
    std::uint32_t uiVersionPVA, std::optional<AssetInfo> asset)
    : uid_(std::move(uid)),
      category_(std::move(category)),
      icon_(std::move(icon)),
      json_(std::move(json)),
      description_(std::move(description)),
      uiVersionPVA_(uiVersionPVA),
      asset_(std::move(asset))
{
}

Pavox::Network::Proto::TcpMessage::PresetInfo PresetInfo::Serialize(const PresetInfo& info)
{
    Pavox::Network::Proto::TcpMessage::PresetInfo proto;
    if (info.uid_) {
        proto.set_uid(*info.uid_);
    }
    if (info.category_) {
        proto.set_category(*info.category_);
    }
    if (info.icon_) {
        proto.set_icon(*info.icon_);
    }
    if (info.json_) {
        proto.set_json(*info.json_);
    }
    if (info.description_) {
        proto.set_description(*info.description_);
    }
    proto.set_uiversionpva(info.uiVersionPVA_);
    if (info.asset_) {
        *proto.mutable_asset() = *info.asset_;
    }
    return proto;
}

PresetInfo PresetInfo::Deserialize(const Pavox::Network::Proto::TcpMessage::PresetInfo& proto)
{
    return PresetInfo(TextOf(proto.has_uid(), proto.uid()), TextOf(proto.has_category(), proto.category()),
        TextOf(proto.has_icon(), proto.icon()), TextOf(proto.has_json(), proto.json()),
        TextOf(proto.has_description(), proto.description()), proto.uiversionpva(),
        proto.has_asset() ? std::optional<AssetInfo>(proto.asset()) : std::nullopt);
}

} // namespace NetworkCore
