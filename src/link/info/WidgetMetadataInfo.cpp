#include "link/info/WidgetMetadataInfo.h"

#include <utility>

namespace NetworkCore {

WidgetMetadataInfo::WidgetMetadataInfo(
    InfoText uId, InfoText name, bool isEditable, InfoText hash, InfoText json, InfoText description)
    : uId_(std::move(uId)),
      name_(std::move(name)),
      isEditable_(isEditable),
      hash_(std::move(hash)),
      json_(std::move(json)),
      description_(std::move(description))
{
}

Pavox::Network::Proto::TcpMessage::WidgetMetadataInfo WidgetMetadataInfo::Serialize(const WidgetMetadataInfo& info)
{
    Pavox::Network::Proto::TcpMessage::WidgetMetadataInfo proto;
    if (info.uId_) {
        proto.set_uid(*info.uId_);
    }
    if (info.name_) {
        proto.set_name(*info.name_);
    }
    proto.set_iseditable(info.isEditable_);
    if (info.hash_) {
        proto.set_hash(*info.hash_);
    }
    if (info.json_) {
        proto.set_json(*info.json_);
    }
    if (info.description_) {
        proto.set_description(*info.description_);
    }
    return proto;
}

WidgetMetadataInfo WidgetMetadataInfo::Deserialize(const Pavox::Network::Proto::TcpMessage::WidgetMetadataInfo& proto)
{
    return WidgetMetadataInfo(TextOf(proto.has_uid(), proto.uid()), TextOf(proto.has_name(), proto.name()),
        proto.iseditable(), TextOf(proto.has_hash(), proto.hash()), TextOf(proto.has_json(), proto.json()),
        TextOf(proto.has_description(), proto.description()));
}

} // namespace NetworkCore
