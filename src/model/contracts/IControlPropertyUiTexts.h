#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeEditType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"

#include <optional>
#include <string>

namespace PVA::Core::Models {

class IAttribute;

// The theme's texts of properties and attributes that the model names attributes with. The
// theme's ControlPropertyUiSettings publishes itself as the instance; no instance means no theme.
class IControlPropertyUiTexts : public Controllers::Singleton<IControlPropertyUiTexts> {
public:
    virtual ~IControlPropertyUiTexts() = default;

    // The UiText of the property type's catalogue entry ("Not found" when there is none).
    virtual std::string GetPropertyUiText(PropertyType propertyType) const = 0;
    // The action-bar text of the attribute; none when the attribute has no catalogue entry.
    virtual std::optional<std::string> GetActionBarText(const IAttribute& attribute) const = 0;
    // The UiText of the attribute entry's first edit option of that edit type; none when none.
    virtual std::optional<std::string> GetAttributeEditOptionUiText(AttributeType attributeType, ActionType actionType,
                                                                    AttributeEditType editType) const = 0;
};

} // namespace PVA::Core::Models
