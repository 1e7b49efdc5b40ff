#include "model/controls/kinds/ToggleModel.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/services/AttributeHelper.h"

namespace PVA::Core::Models {

std::shared_ptr<ControlModel> ToggleModel::GetChildRecursive(const std::shared_ptr<const ControlModel>& parent,
                                                             ControlType type)
{
    if (!parent) {
        return nullptr;
    }
    for (const auto& child : parent->Children()) {
        if (child->GetControlType() == type) {
            return child;
        }
        if (auto found = GetChildRecursive(child, type)) {
            return found;
        }
    }
    return nullptr;
}

std::shared_ptr<const ControlModel> ToggleModel::SelfConst() const
{
    return std::static_pointer_cast<const ControlModel>(shared_from_this());
}

std::shared_ptr<ControlModel> ToggleModel::GetLabel() const
{
    return GetChildRecursive(SelfConst(), ControlType::Label);
}

std::shared_ptr<ControlModel> ToggleModel::GetSwitchPanel() const
{
    return GetChildRecursive(SelfConst(), ControlType::Panel);
}

std::shared_ptr<ControlModel> ToggleModel::GetSwitch() const
{
    return GetChildRecursive(SelfConst(), ControlType::Switch);
}

PVA::GUI::InteractableComponentStateType ToggleModel::GetSwitchState() const
{
    const auto state = GetPropertyEditable(PropertyType::State);
    const auto selected = state ? state->GetAttribute(AttributeType::Selected) : nullptr;
    if (selected && Services::AttributeHelper::GetBooleanValue(selected->GetValue()->Value)) {
        return PVA::GUI::InteractableComponentStateType::Selected;
    }
    return PVA::GUI::InteractableComponentStateType::Enabled;
}

engine::Color ToggleModel::GetCheckboxColor(PVA::GUI::InteractableComponentStateType state) const
{
    using PVA::GUI::InteractableComponentStateType;
    if (state != InteractableComponentStateType::Enabled && state != InteractableComponentStateType::Selected) {
        return engine::Color{0, 0, 0, 1};
    }
    const auto foreground = GetPropertyEditable(PropertyType::Foreground);
    const auto color = foreground ? foreground->GetAttribute(AttributeType::Color) : nullptr;
    if (const auto value = color ? color->GetValue()->Value.As<engine::Color>() : std::nullopt) {
        return *value;
    }
    return engine::Color{1, 1, 1, 1};
}

} // namespace PVA::Core::Models
