#pragma once

#include "link/info/ControlParamItem.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"
#include "network/models/ControlAttributeType.h"
#include "network/models/NetworkEntityModelAttribute.h"

#include <memory>
#include <optional>
#include <string>

namespace PVA::Network {

// One control parameter the desktop pushed, parsed: which control, property and attribute it
// targets and the value in its network form.
class LegacyNetworkControlPropertyModel {
public:
    std::string ControlUID;
    PVA::Core::Models::PropertyType PropertyType = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::AttributeType AttributeType = PVA::Core::Models::AttributeType::None;
    std::shared_ptr<Network::NetworkEntityModelAttribute> NetworkEntityModelAttribute;
    std::optional<NetworkCore::ControlParamItem> LegacyParamItem;
    Network::ControlAttributeType ControlAttributeType = Network::ControlAttributeType::Default;
};

} // namespace PVA::Network
