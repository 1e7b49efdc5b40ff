#include "model/attributes/behaviour/AttributeExtensions.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/enums/EnumText.h"

namespace PVA::Core::Models {

std::string AttributeExtensions::GetAttributeParamName(const IAttribute& attribute)
{
    const auto property = attribute.GetProperty();
    const std::string propertyName = property ? EnumText(property->GetPropertyType()) : EnumText(PropertyType::None);
    const auto action = attribute.GetActionType();
    return propertyName + "." + (action != ActionType::None ? EnumText(action) : EnumText(attribute.GetAttributeType()));
}

bool AttributeExtensions::IsWidgetPropertyAttribute(const IAttribute& attribute)
{
    const auto property = attribute.GetProperty();
    return property && std::dynamic_pointer_cast<IWidget>(property->GetParent()) != nullptr;
}

} // namespace PVA::Core::Models
