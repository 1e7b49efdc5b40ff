/*
 * Pushes a selected id down to the Selected attributes of a radio group's visible children. An
 * empty or missing id leaves the current selection alone.
 */
#include "model/attributes/behaviour/CloneableSelectedIdAttribute.h"

#include "model/contracts/IProperty.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/controls/kinds/ToggleModel.h"

namespace PVA::Core::Models {

void CloneableSelectedIdAttribute::OnAttributeChangedCallback(const AttributeChangeCommandData&)
{
    const std::string id = GetValue() ? GetValue()->Value.ToString() : std::string();
    const auto group = std::dynamic_pointer_cast<RadioButtonGroupModel>(GrandParent());
    if (id.empty() || !group) {
        return;
    }
    for (const auto& child : group->GetVisibleChildren()) {
        // Writes false as well as true: with id b and children a, b and c, the switches get false,
        // true, false. A child without dynamic data counts as not selected.
        const bool selected = child->DynamicData() && child->DynamicData()->Id() == id;
        const auto toggle = ToggleModel::GetChildRecursive(child, ControlType::Switch);
        const auto state = toggle ? toggle->GetProperty(PropertyType::State) : nullptr;
        if (const auto attribute = state ? state->GetAttribute(AttributeType::Selected) : nullptr) {
            attribute->SetValue(std::make_shared<AttributeValue>(selected), true);
        }
    }
}

} // namespace PVA::Core::Models
