/*
 * Finds a property's attribute by scanning the list in order, so the first of several with the
 * same type wins.
 */
#include "network/models/NetworkEntityModelProperty.h"

#include <algorithm>

namespace PVA::Network {

const NetworkEntityModelAttribute* NetworkEntityModelProperty::GetAttribute(PVA::Core::Models::AttributeType type) const
{
    const auto it = std::find_if(Attributes.begin(), Attributes.end(),
                                 [type](const NetworkEntityModelAttribute& attribute) { return attribute.AttributeType == type; });
    // Points into Attributes and dangles once that vector reallocates.
    return it == Attributes.end() ? nullptr : &*it;
}

} // namespace PVA::Network
