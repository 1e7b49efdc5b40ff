#pragma once

namespace PVA::Core::Models {
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::Core {

class PropertyHelper {
public:
    // Whether the property is edited through its one attribute's editor directly: exactly one
    // attribute, no sub-properties, and no edit-option tabs for that attribute in the theme.
    static bool HasOneNestedUiElement(const Models::IProperty& property);
};

} // namespace PVA::Core
