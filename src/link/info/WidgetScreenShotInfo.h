#pragma once

#include "link/info/InfoText.h"

#include "TcpMessage.pb.h"

#include <cstdint>
#include <optional>
#include <string>

namespace NetworkCore {

// A screenshot of the widget on screen. The coordinates are screen pixels; Top holds the row of
// the widget's bottom edge and Bottom the row of its top edge, counted from the top.
class WidgetScreenShotInfo {
public:
    WidgetScreenShotInfo(InfoText widgetUID, InfoText widgetVersion, InfoText widgetMetadataUID,
        InfoText widgetScreenshotOrientation, std::uint32_t uiVersionPVA, std::uint32_t widgetCoordinateLeft,
        std::uint32_t widgetCoordinateTop, std::uint32_t widgetCoordinateRight, std::uint32_t widgetCoordinateBottom,
        std::optional<std::string> screenShotBytes);

    const InfoText& WidgetUID() const { return widgetUID_; }
    const InfoText& WidgetVersion() const { return widgetVersion_; }
    const InfoText& WidgetMetadataUID() const { return widgetMetadataUID_; }
    const InfoText& WidgetScreenshotOrientation() const { return widgetScreenshotOrientation_; }
    std::uint32_t UIVersionPVA() const { return uiVersionPVA_; }
    std::uint32_t WidgetCoordinateLeft() const { return widgetCoordinateLeft_; }
    std::uint32_t WidgetCoordinateTop() const { return widgetCoordinateTop_; }
    std::uint32_t WidgetCoordinateRight() const { return widgetCoordinateRight_; }
    std::uint32_t WidgetCoordinateBottom() const { return widgetCoordinateBottom_; }
    // JPEG bytes.
    const std::optional<std::string>& ScreenShotBytes() const { return screenShotBytes_; }

    // Nothing for no record.
    static std::optional<Pavox::Network::Proto::TcpMessage::WidgetScreenShotInfo> Serialize(
        const WidgetScreenShotInfo* widgetScreenShotInfo);
    static std::optional<WidgetScreenShotInfo> Deserialize(
        const Pavox::Network::Proto::TcpMessage::WidgetScreenShotInfo* protoInfo);

private:
    InfoText widgetUID_;
    InfoText widgetVersion_;
    InfoText widgetMetadataUID_;
    InfoText widgetScreenshotOrientation_;
    std::uint32_t uiVersionPVA_ = 0;
    std::uint32_t widgetCoordinateLeft_ = 0;
    std::uint32_t widgetCoordinateTop_ = 0;
    std::uint32_t widgetCoordinateRight_ = 0;
    std::uint32_t widgetCoordinateBottom_ = 0;
    std::optional<std::string> screenShotBytes_;
};

} // namespace NetworkCore
