/*
 * Copies a text size or alignment from one toggle bar button to the other children of the same
 * bar, after a guard has turned away other attributes and controls.
 */
#include "editor/commands/ToggleBarInnerButtonsPropertySyncer.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/values/AttributeValue.h"

namespace PVA::Core::Controllers {

using Models::AttributeType;
using Models::ControlType;
using Models::PropertyType;

void ToggleBarInnerButtonsPropertySyncer::TrySync(const Models::IAttribute& attribute,
                                                  const std::shared_ptr<Models::AttributeValue>& value)
{
    const auto type = attribute.GetAttributeType();
    // The cast gives null when the attribute's parent is not a property, and the guard below then
    // returns.
    const auto property = std::dynamic_pointer_cast<Models::IProperty>(attribute.GetParent());
    const auto button = attribute.GetParentControl();
    const auto bar = button ? button->ParentControl() : nullptr;
    if (!value || !property || property->GetPropertyType() != PropertyType::Text
        || (type != AttributeType::Size && type != AttributeType::Alignment) || button->GetControlType() != ControlType::Button
        || !bar || bar->GetControlType() != ControlType::ToggleBar) {
        return;
    }
    // The source button is skipped by pointer identity; its own value is not set here. A sibling
    // that lacks the Text property or this attribute is passed over, and the loop goes on to the
    // next.
    for (const auto& sibling : bar->Children()) {
        if (sibling == button) {
            continue;
        }
        const auto siblingProperty = sibling->GetProperty(PropertyType::Text);
        if (const auto target = siblingProperty ? siblingProperty->GetAttribute(type) : nullptr) {
            // Each button keeps a holder of its own.
            target->SetValues(value->Clone());
        }
    }
}

} // namespace PVA::Core::Controllers
