#pragma once

#include "model/enums/PropertyType.h"
#include "model/presets/ControlPresetAttribute.h"

#include <vector>

namespace PVA::Network {
class NetworkEntityModelProperty;
} // namespace PVA::Network

namespace PVA::Core::Models {

// One property of a preset's template: a plain record, not a live model property.
class ControlPresetProperty {
public:
    PVA::Core::Models::PropertyType ParentPropertyType = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::PropertyType PropertyType = PropertyType::None;
    bool IsSubProperty = false;
    std::vector<ControlPresetProperty> InnerProperties;
    std::vector<ControlPresetAttribute> Attributes;

    ControlPresetProperty() = default;
    explicit ControlPresetProperty(const PVA::Network::NetworkEntityModelProperty& record);
};

} // namespace PVA::Core::Models
