#pragma once

#include "model/enums/Orientation.h"

#include <string>

namespace PVA::Core::Models {

class IAttribute;

class AttributeExtensions {
public:
    // "Property.Action" when the attribute carries an action, else "Property.Attribute"
    // (Action.Tap, Text.Text): the control parameter name of a plugin link.
    static std::string GetAttributeParamName(const IAttribute& attribute);
    // The attribute's property belongs directly to a widget.
    static bool IsWidgetPropertyAttribute(const IAttribute& attribute);
    // The orientation the control's macrotype gives the attribute by default; Vertical, with an
    // error log, when there is no macrotype data or its default does not read as an orientation.
    static Orientation GetFallbackDefaultOrientation(const IAttribute& attribute);
};

} // namespace PVA::Core::Models
