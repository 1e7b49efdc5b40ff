/*
 * Applies a value to its object: a boolean sets the target active or inactive whatever its
 * property, while a number only makes a slider-like facade lay itself out again. Other
 * combinations do nothing.
 */
#include "presentation/attributes/ValueAttributeFacade.h"

#include "engine/scene/SceneObject.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/services/AttributeHelper.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/controls/IValueSliderFacade.h"

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

void ValueAttributeFacade::Draw()
{
    engine::SceneObject* target = Target();
    if (!target || !Attribute() || !Property()) {
        return;
    }
    const AttributeType type = Attribute()->GetAttributeType();
    if (type == AttributeType::BooleanValue) {
        const auto& value = Attribute()->GetValue();
        // A missing value hides the object, the same as false.
        target->SetActive(value && Core::Services::AttributeHelper::GetBooleanValue(value->Value));
        return;
    }
    const PropertyType property = Property()->GetPropertyType();
    if (type == AttributeType::NumericValue && (property == PropertyType::Track || property == PropertyType::Thumb)) {
        const auto control = Control();
        // The number itself is not handed over; the facade is only told to align. A control whose
        // facade lacks this interface is skipped.
        if (auto* slider = control ? dynamic_cast<IValueSliderFacade*>(control->Facade().get()) : nullptr) {
            slider->AlignLayoutWithValue();
        }
    }
}

} // namespace PVA::GUI
