#include "link/info/WidgetScreenShotInfo.h"

#include "link/logging/Logger.h"

#include <utility>

namespace NetworkCore {

namespace Proto = Pavox::Network::Proto;

WidgetScreenShotInfo::WidgetScreenShotInfo(InfoText widgetUID, InfoText widgetVersion, InfoText widgetMetadataUID,
    InfoText widgetScreenshotOrientation, std::uint32_t uiVersionPVA, std::uint32_t widgetCoordinateLeft,
    std::uint32_t widgetCoordinateTop, std::uint32_t widgetCoordinateRight, std::uint32_t widgetCoordinateBottom,
    std::optional<std::string> screenShotBytes)
    : widgetUID_(std::move(widgetUID)),
      widgetVersion_(std::move(widgetVersion)),
      widgetMetadataUID_(std::move(widgetMetadataUID)),
      widgetScreenshotOrientation_(std::move(widgetScreenshotOrientation)),
      uiVersionPVA_(uiVersionPVA),
      widgetCoordinateLeft_(widgetCoordinateLeft),
      widgetCoordinateTop_(widgetCoordinateTop),
      widgetCoordinateRight_(widgetCoordinateRight),
      widgetCoordinateBottom_(widgetCoordinateBottom),
      screenShotBytes_(std::move(screenShotBytes))
{
}

std::optional<Proto::TcpMessage::WidgetScreenShotInfo> WidgetScreenShotInfo::Serialize(
    const WidgetScreenShotInfo* widgetScreenShotInfo)
{
    if (!widgetScreenShotInfo) {
        Logger::Log("WidgetScreenShotInfo::Serialize: widgetScreenShotInfo is null");
        return std::nullopt;
    }
    const WidgetScreenShotInfo& s = *widgetScreenShotInfo;
    Proto::TcpMessage::WidgetScreenShotInfo proto;
    if (s.widgetUID_) {
        proto.set_widgetuid(*s.widgetUID_);
    }
    if (s.widgetVersion_) {
        proto.set_widgetversion(*s.widgetVersion_);
    }
    if (s.widgetMetadataUID_) {
        proto.set_widgetmetadatauid(*s.widgetMetadataUID_);
    }
    if (s.widgetScreenshotOrientation_) {
        proto.set_widgetscreenshotorientation(*s.widgetScreenshotOrientation_);
    }
    proto.set_uiversionpva(s.uiVersionPVA_);
    proto.set_widgetcoordinateleft(s.widgetCoordinateLeft_);
    proto.set_widgetcoordinatetop(s.widgetCoordinateTop_);
    proto.set_widgetcoordinateright(s.widgetCoordinateRight_);
    proto.set_widgetcoordinatebottom(s.widgetCoordinateBottom_);
    if (s.screenShotBytes_) {
        proto.set_screenshotbytes(*s.screenShotBytes_);
    }
    return proto;
}

std::optional<WidgetScreenShotInfo> WidgetScreenShotInfo::Deserialize(
    const Proto::TcpMessage::WidgetScreenShotInfo* protoInfo)
{
    if (!protoInfo) {
        Logger::Log("WidgetScreenShotInfo::Deserialize: protoInfo is null");
        return std::nullopt;
    }
    const auto& p = *protoInfo;
    return WidgetScreenShotInfo(TextOf(p.has_widgetuid(), p.widgetuid()),
        TextOf(p.has_widgetversion(), p.widgetversion()), TextOf(p.has_widgetmetadatauid(), p.widgetmetadatauid()),
        TextOf(p.has_widgetscreenshotorientation(), p.widgetscreenshotorientation()), p.uiversionpva(),
        p.widgetcoordinateleft(), p.widgetcoordinatetop(), p.widgetcoordinateright(), p.widgetcoordinatebottom(),
        p.has_screenshotbytes() ? std::optional<std::string>(p.screenshotbytes()) : std::nullopt);
}

} // namespace NetworkCore
