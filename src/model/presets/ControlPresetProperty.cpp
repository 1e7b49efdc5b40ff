/*
 * Copies one property record with its attributes into a template property; a parent type other
 * than None marks it as a sub-property, and InnerProperties starts empty.
 */
#include "model/presets/ControlPresetProperty.h"

#include "network/models/NetworkEntityModelProperty.h"

namespace PVA::Core::Models {

ControlPresetProperty::ControlPresetProperty(const PVA::Network::NetworkEntityModelProperty& record)
    : ParentPropertyType(record.ParentProperty), PropertyType(record.PropertyType),
      IsSubProperty(record.ParentProperty != PropertyType::None)
{
    Attributes.reserve(record.Attributes.size());
    for (const auto& attribute : record.Attributes) {
        Attributes.emplace_back(attribute);
    }
}

} // namespace PVA::Core::Models
