#pragma once

#include "link/info/ControlParamItem.h"
#include "link/info/GatewayParamItem.h"
#include "link/info/InfoText.h"
#include "link/info/WidgetMetadataInfo.h"

#include "TcpMessage.pb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace NetworkCore {

// One widget as the desktop stores it: header, metadata, control-parameter values and gateways.
class WidgetInfo {
public:
    WidgetInfo(std::uint32_t uiVersionPVA, InfoText uid, InfoText name, InfoText version, InfoText description,
        bool isAuthor, InfoText assetName, float sortingOrder, InfoText assetHash, InfoText pinnedLayoutUId,
        std::vector<std::string> permissions, InfoText versionUpdated);
    // Not the author.
    WidgetInfo(std::uint32_t uiVersionPVA, InfoText uid, InfoText name, InfoText version, InfoText description,
        InfoText assetName, InfoText assetHash, float sortingOrder, InfoText pinnedLayoutUId,
        std::vector<std::string> permissions, InfoText versionUpdated);

    std::uint32_t UIVersionPVA() const { return uiVersionPVA_; }
    const InfoText& UId() const { return uid_; }
    const InfoText& Name() const { return name_; }
    const InfoText& Version() const { return version_; }
    const InfoText& Description() const { return description_; }
    float SortingOrder() const { return sortingOrder_; }
    bool IsAuthor() const { return isAuthor_; }
    const InfoText& AssetName() const { return assetName_; }
    const InfoText& AssetHash() const { return assetHash_; }
    const InfoText& PinnedLayoutUId() const { return pinnedLayoutUId_; }
    const InfoText& VersionUpdated() const { return versionUpdated_; }
    const std::vector<WidgetMetadataInfo>& Metadata() const { return metadata_; }
    const std::vector<ControlParamItem>& ControlParams() const { return controlParams_; }
    const std::vector<GatewayParamItem>& GatewayParams() const { return gatewayParams_; }
    const std::vector<std::string>& Permissions() const { return permissions_; }

    void AddMetadata(WidgetMetadataInfo metadata) { metadata_.push_back(std::move(metadata)); }
    void AddGatewayParam(GatewayParamItem gateway) { gatewayParams_.push_back(std::move(gateway)); }
    // Ignores (with a log line) a parameter without a control uid or parameter uid.
    void AddControlParam(ControlParamItem param);

    static Pavox::Network::Proto::TcpMessage::WidgetInfo Serialize(const WidgetInfo& widgetInfo);
    // Nothing for no record.
    static std::optional<WidgetInfo> Deserialize(const Pavox::Network::Proto::TcpMessage::WidgetInfo* protoInfo);

private:
    std::uint32_t uiVersionPVA_ = 0;
    InfoText uid_;
    InfoText name_;
    InfoText version_;
    InfoText description_;
    float sortingOrder_ = 0.0f;
    bool isAuthor_ = false;
    InfoText assetName_;
    InfoText assetHash_;
    InfoText pinnedLayoutUId_;
    InfoText versionUpdated_;
    std::vector<WidgetMetadataInfo> metadata_;
    std::vector<ControlParamItem> controlParams_;
    std::vector<GatewayParamItem> gatewayParams_;
    std::vector<std::string> permissions_;
};

} // namespace NetworkCore
