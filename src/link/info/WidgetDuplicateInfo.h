#pragma once

#include "link/info/InfoText.h"

#include "TcpMessage.pb.h"

#include <cstdint>
#include <optional>

namespace NetworkCore {

// A request that the desktop duplicate a widget.
class WidgetDuplicateInfo {
public:
    WidgetDuplicateInfo(std::uint32_t uiVersionPVA, InfoText layoutUID, InfoText widgetUID, InfoText widgetVersion,
        InfoText widgetMetadataUID);

    const InfoText& LayoutUID() const { return layoutUID_; }
    const InfoText& WidgetUID() const { return widgetUID_; }
    const InfoText& WidgetVersion() const { return widgetVersion_; }
    const InfoText& WidgetMetadataUID() const { return widgetMetadataUID_; }
    std::uint32_t UIVersionPVA() const { return uiVersionPVA_; }

    // Nothing for no record.
    static std::optional<Pavox::Network::Proto::TcpMessage::WidgetDuplicateInfo> Serialize(
        const WidgetDuplicateInfo* widgetDuplicateInfo);
    static std::optional<WidgetDuplicateInfo> Deserialize(
        const Pavox::Network::Proto::TcpMessage::WidgetDuplicateInfo* protoInfo);

private:
    InfoText layoutUID_;
    InfoText widgetUID_;
    InfoText widgetVersion_;
    InfoText widgetMetadataUID_;
    std::uint32_t uiVersionPVA_ = 0;
};

} // namespace NetworkCore
