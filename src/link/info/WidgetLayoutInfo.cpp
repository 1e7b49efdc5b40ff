#include "link/info/WidgetLayoutInfo.h"

#include "link/logging/Logger.h"

namespace NetworkCore {

std::optional<WidgetLayoutInfo> WidgetLayoutInfo::Deserialize(const Pavox::Network::Proto::TcpMessage::LayoutInfo* proto)
{
    if (!proto) {
        Logger::Log("WidgetLayoutInfo::Deserialize: proto is null ");
        return std::nullopt;
    }
    return WidgetLayoutInfo(*LayoutInfo::Deserialize(proto));
}

} // namespace NetworkCore
