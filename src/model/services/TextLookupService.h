/*
 * Declares a singleton that turns property, attribute, action and edit types into display text,
 * with the arguments alone deciding the result.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeEditTypeLegacy.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"

#include <string>

namespace PVA::Localization {

// The labels the attribute editor shows for the model's enumerations.
class TextLookupService : public PVA::Core::Controllers::Singleton<TextLookupService> {
public:
    std::string GetPropertyUiName(PVA::Core::Models::PropertyType propertyType) const;
    // The property type picks the source: for Action the label comes from actionType and
    // attributeType is ignored; otherwise actionType plays no part.
    std::string GetAttributeUiName(PVA::Core::Models::PropertyType propertyType,
                                   PVA::Core::Models::AttributeType attributeType,
                                   PVA::Core::Models::ActionType actionType) const;
    std::string GetAttributeEditText(PVA::Core::Models::AttributeEditTypeLegacy editType) const;
};

} // namespace PVA::Localization
