#include "link/info/elements/ControlElementInfo.h"

#include <utility>

namespace NetworkCore {

ControlElementInfo::ControlElementInfo(InfoText name, InfoText uid, InfoText assetItemId, InfoText assetItemClass,
    PositionInfo position, SizeInfo size, std::optional<IconInfo> icon, std::optional<ClipboardItemInfo> clipboardItem)
    : ARemoteControlInfo(std::move(name), std::move(uid), position, size),
      assetItemId_(std::move(assetItemId)),
      assetItemClass_(std::move(assetItemClass)),
      icon_(std::move(icon)),
      clipboardItem_(std::move(clipboardItem))
{
}

std::shared_ptr<ControlElementInfo> ControlElementInfo::Deserialize(
    const Pavox::Network::Proto::TcpMessage::ControlElementsInfo* proto)
{
    if (!proto) {
        return nullptr;
    }
    const auto& p = *proto;
    return std::make_shared<ControlElementInfo>(TextOf(p.has_name(), p.name()), TextOf(p.has_uid(), p.uid()),
        TextOf(p.has_assetitemid(), p.assetitemid()), TextOf(p.has_assetitemclass(), p.assetitemclass()),
        PositionInfo(p.position()), SizeInfo(p.size()), p.has_icon() ? IconInfo(p.icon()) : IconInfo(),
        p.has_clipboarditem() ? ClipboardItemInfo(p.clipboarditem()) : ClipboardItemInfo());
}

} // namespace NetworkCore
