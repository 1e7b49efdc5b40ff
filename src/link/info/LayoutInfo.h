#pragma once

#include "link/info/InfoText.h"
#include "link/info/WidgetInfo.h"

#include "TcpMessage.pb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace NetworkCore {

// One layout as the desktop stores it: header, the image archives of its widgets (kept as wire
// records) and its widgets.
class LayoutInfo {
public:
    using AssetInfo = Pavox::Network::Proto::TcpMessage::AssetInfo;

    LayoutInfo(std::uint32_t uiVersionPVA, InfoText passportUId, InfoText passportHash, InfoText uid, InfoText name,
        InfoText description, Pavox::Network::Proto::TcpMessage_LayoutType layoutType, std::vector<AssetInfo> assets,
        InfoText assetItemId, InfoText assetItemClass);
    LayoutInfo(std::uint32_t uiVersionPVA, InfoText passportUId, InfoText passportHash, InfoText uid, InfoText name,
        InfoText description, Pavox::Network::Proto::TcpMessage_LayoutType layoutType);

    std::uint32_t UIVersionPVA() const { return uiVersionPVA_; }
    const InfoText& PassportUId() const { return passportUId_; }
    const InfoText& PassportHash() const { return passportHash_; }
    const InfoText& UId() const { return uid_; }
    const InfoText& Name() const { return name_; }
    const InfoText& Description() const { return description_; }
    Pavox::Network::Proto::TcpMessage_LayoutType LayoutType() const { return layoutType_; }
    const InfoText& AssetItemId() const { return assetItemId_; }
    const InfoText& AssetItemClass() const { return assetItemClass_; }
    const std::vector<AssetInfo>& GetAssets() const { return assets_; }
    const std::vector<WidgetInfo>& GetWidgets() const { return widgets_; }

    // Refuses (with a log line) an asset without hash or content, or whose hash is already listed
    // in any letter case.
    bool AddAsset(AssetInfo asset);
    // The first asset whose hash equals the argument exactly; null when none does.
    const std::string* GetAssetContent(const std::string& assetHash) const;
    const std::string* GetAssetDescription(const std::string& assetHash) const;
    // Refuses (with a log line) a widget whose uid is already listed in any letter case.
    bool AddWidget(WidgetInfo widget);

    static std::optional<Pavox::Network::Proto::TcpMessage::LayoutInfo> Serialize(const LayoutInfo* layoutInfo);
    static std::optional<LayoutInfo> Deserialize(const Pavox::Network::Proto::TcpMessage::LayoutInfo* protoInfo);

private:
    const AssetInfo* FindAsset(const std::string& assetHash) const;

    std::uint32_t uiVersionPVA_ = 0;
    InfoText passportUId_;
    InfoText passportHash_;
    InfoText uid_;
    InfoText name_;
    InfoText description_;
    Pavox::Network::Proto::TcpMessage_LayoutType layoutType_;
    std::vector<AssetInfo> assets_;
    InfoText assetItemId_;
    InfoText assetItemClass_;
    std::vector<WidgetInfo> widgets_;
};

} // namespace NetworkCore
