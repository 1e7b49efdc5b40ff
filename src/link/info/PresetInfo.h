#pragma once

#include "link/info/InfoText.h"

#include "TcpMessage.pb.h"

#include <cstdint>
#include <optional>

namespace NetworkCore {

// One control preset; its image archive is kept as the wire record.
class PresetInfo {
public:
    using AssetInfo = Pavox::Network::Proto::TcpMessage::AssetInfo;

    PresetInfo(InfoText uid, InfoText category, InfoText icon, InfoText json, InfoText description,
        std::uint32_t uiVersionPVA, std::optional<AssetInfo> asset);

    const InfoText& UId() const { return uid_; }
    const InfoText& Category() const { return category_; }
    const InfoText& Icon() const { return icon_; }
    const InfoText& Json() const { return json_; }
    const InfoText& Description() const { return description_; }
    std::uint32_t UIVersionPVA() const { return uiVersionPVA_; }
    const std::optional<AssetInfo>& Asset() const { return asset_; }

    static Pavox::Network::Proto::TcpMessage::PresetInfo Serialize(const PresetInfo& info);
    static PresetInfo Deserialize(const Pavox::Network::Proto::TcpMessage::PresetInfo& proto);

private:
    InfoText uid_;
    InfoText category_;
    InfoText icon_;
    InfoText json_;
    InfoText description_;
    std::uint32_t uiVersionPVA_ = 0;
    std::optional<AssetInfo> asset_;
};

} // namespace NetworkCore
