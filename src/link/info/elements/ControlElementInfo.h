#pragma once

#include "link/info/elements/ARemoteControlInfo.h"
#include "link/info/elements/ClipboardItemInfo.h"
#include "link/info/elements/IconInfo.h"

#include "TcpMessage.pb.h"

#include <memory>
#include <optional>

namespace NetworkCore {

// A control element of the older control-element tree; no message of the protocol carries it.
class ControlElementInfo : public ARemoteControlInfo {
public:
    ControlElementInfo(InfoText name, InfoText uid, InfoText assetItemId, InfoText assetItemClass, PositionInfo position,
        SizeInfo size, std::optional<IconInfo> icon, std::optional<ClipboardItemInfo> clipboardItem);
    // No icon and no clipboard item.
    explicit ControlElementInfo(const ARemoteControlInfo& source) : ARemoteControlInfo(source) {}

    const InfoText& AssetItemId() const { return assetItemId_; }
    const InfoText& AssetItemClass() const { return assetItemClass_; }
    const std::optional<IconInfo>& Icon() const { return icon_; }
    const std::optional<ClipboardItemInfo>& ClipboardItem() const { return clipboardItem_; }

    // Null for no record. An absent position or size reads as zeros, an absent icon or clipboard
    // item as the defaults.
    static std::shared_ptr<ControlElementInfo> Deserialize(const Pavox::Network::Proto::TcpMessage::ControlElementsInfo* proto);

private:
    InfoText assetItemId_;
    InfoText assetItemClass_;
    std::optional<IconInfo> icon_;
    std::optional<ClipboardItemInfo> clipboardItem_;
};

} // namespace NetworkCore
