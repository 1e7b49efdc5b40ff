#pragma once

#include "link/info/LayoutInfo.h"

#include "TcpMessage.pb.h"

#include <optional>

namespace NetworkCore {

// The wrapper in which received layouts and control presets reach the app.
struct WidgetLayoutInfo {
    LayoutInfo LayoutConfig;

    explicit WidgetLayoutInfo(LayoutInfo layoutConfig) : LayoutConfig(std::move(layoutConfig)) {}

    static std::optional<Pavox::Network::Proto::TcpMessage::LayoutInfo> Serialize(const WidgetLayoutInfo& info)
    {
        return LayoutInfo::Serialize(&info.LayoutConfig);
    }
    // Nothing for no record.
    static std::optional<WidgetLayoutInfo> Deserialize(const Pavox::Network::Proto::TcpMessage::LayoutInfo* proto);
};

} // namespace NetworkCore
