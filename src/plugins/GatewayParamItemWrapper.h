#pragma once

#include "link/info/GatewayParamItem.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PluginParamDirection.h"
#include "model/enums/PropertyType.h"

#include <string>

namespace PVA::Network {

// The app's handle on one gateway. The control side is the item's input end when the gateway
// flows out of the control (Output), else its output end.
class GatewayParamItemWrapper {
public:
    explicit GatewayParamItemWrapper(NetworkCore::GatewayParamItem item) : item_(std::move(item)) {}

    const NetworkCore::GatewayParamItem& GatewayItem() const { return item_; }
    PVA::Core::Models::PropertyType PropertyType = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::AttributeType AttributeType = PVA::Core::Models::AttributeType::None;
    PVA::Core::Models::ActionType ActionType = PVA::Core::Models::ActionType::None;
    PluginParamDirection Direction = PluginParamDirection::None;

    std::string ControlParamName() const;
    std::string ControlParamUid() const;
    // The control-side value.
    std::string Value() const;

private:
    bool ControlIsInput() const { return Direction == PluginParamDirection::Output; }

    NetworkCore::GatewayParamItem item_;
};

} // namespace PVA::Network
