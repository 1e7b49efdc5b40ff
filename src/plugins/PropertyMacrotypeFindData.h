#pragma once

#include "model/enums/ActionType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"
#include "plugins/ControlMacrotypeFindData.h"

#include <string>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

class GatewayParamItemWrapper;

// The key of a property lookup. IsCompoundChild is not part of the key; ControlParamUid is, so a
// result found by uid never answers a key with another uid.
struct PropertyMacrotypeFindData {
    PVA::Network::Version Version;
    PVA::Core::Models::ActionType ActionType = PVA::Core::Models::ActionType::None;
    PVA::Core::Models::AttributeType AttributeType = PVA::Core::Models::AttributeType::None;
    PVA::Core::Models::PropertyType PropertyType = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::ControlType ControlType = PVA::Core::Models::ControlType::None;
    bool IsCompoundChild = false;
    ControlMacrotypeFindData CompoundParent{PVA::Core::Models::ControlType::None, std::uint32_t{0}};
    std::int32_t childIndex = -1;
    std::string ControlParamUid;

    // `control`: the attribute's control (none for a widget's attribute).
    static PropertyMacrotypeFindData FromAttribute(const PVA::Core::Models::IAttribute& attribute, const PVA::Core::Models::ControlModel* control);
    static PropertyMacrotypeFindData FromGateway(const GatewayParamItemWrapper& gateway, const PVA::Core::Models::ControlModel* control);
    static PropertyMacrotypeFindData FromGateway(const GatewayParamItemWrapper& gateway, const PVA::Core::Models::ControlPreset* preset);

    bool operator==(const PropertyMacrotypeFindData& other) const;
    std::int32_t GetHashCode() const;
};

} // namespace PVA::Network

template <>
struct std::hash<PVA::Network::PropertyMacrotypeFindData> {
    std::size_t operator()(const PVA::Network::PropertyMacrotypeFindData& key) const
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(key.GetHashCode()));
    }
};
