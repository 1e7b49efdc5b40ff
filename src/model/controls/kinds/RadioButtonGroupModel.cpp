/*
 * Keeps two records of a radio group's selection: the stored id in Group.CloneableSelectedId, and
 * the selected state each radio button shows. Selecting by id finds the visible child and stores
 * its id, passing its hash to a linked plugin; the shown state is changed separately, by the
 * deselect and view-only methods. Storing a selection needs a master radio button, which is cached
 * when added and searched for among the children when the cache does not serve.
 */
#include "model/controls/kinds/RadioButtonGroupModel.h"

#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/kinds/RadiobuttonModel.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"

#include <exception>

namespace PVA::Core::Models {

using PVA::Control::Dynamic::ControlRole;

std::shared_ptr<RadiobuttonModel> RadioButtonGroupModel::MasterRadiobutton()
{
    // A cached master that has no children is not returned straight away; the search below
    // replaces it or clears the cache.
    if (masterRadiobutton_ && masterRadiobutton_->GetChildrenCount() > 0) {
        return masterRadiobutton_;
    }
    for (const auto& child : Children()) {
        if (child->ControlRole() == ControlRole::Master) {
            masterRadiobutton_ = std::dynamic_pointer_cast<RadiobuttonModel>(child);
            return masterRadiobutton_;
        }
    }
    masterRadiobutton_.reset();
    return nullptr;
}

void RadioButtonGroupModel::AddChildModel(const std::shared_ptr<ControlModel>& child)
{
    ControlModel::AddChildModel(child);
    auto radio = std::dynamic_pointer_cast<RadiobuttonModel>(child);
    // The test is for not being a Slave, so a radio button with a role other than Master is cached
    // too, and a later one replaces an earlier one. The search in MasterRadiobutton accepts the
    // Master role alone.
    if (radio && radio->ControlRole() != ControlRole::Slave) {
        masterRadiobutton_ = std::move(radio);
    }
}

int RadioButtonGroupModel::GetSelectedRadioButtonIndex() const
{
    int index = 0;
    for (const auto& child : GetVisibleChildren()) {
        const auto radio = std::dynamic_pointer_cast<RadiobuttonModel>(child);
        if (radio && radio->IsSelected()) {
            return index;
        }
        // Children that are not radio buttons are counted as well, so the index is a position
        // among all visible children. With three of them and the second selected the result is 1;
        // with none selected it is 3, which is past the last one and must be checked by the
        // caller.
        ++index;
    }
    return index;
}

void RadioButtonGroupModel::SelectFromID(const std::string& id)
{
    for (const auto& child : GetVisibleChildren()) {
        if (child->DynamicData() && child->DynamicData()->Id() == id) {
            // The first child with this id wins. If it is not a radio button the cast gives null
            // and nothing is stored.
            SelectRadiobutton(std::dynamic_pointer_cast<RadiobuttonModel>(child));
            return;
        }
    }
}

std::shared_ptr<IAttribute> RadioButtonGroupModel::SelectedIdAttribute() const
{
    const auto group = GetPropertyEditable(PropertyType::Group);
    return group ? group->GetAttribute(AttributeType::CloneableSelectedId) : nullptr;
}

void RadioButtonGroupModel::SelectRadiobutton(const std::shared_ptr<RadiobuttonModel>& radio)
{
    if (!MasterRadiobutton()) {
        return;
    }
    try {
        if (!radio || !radio->DynamicData()) {
            return;
        }
        const auto attribute = SelectedIdAttribute();
        if (!attribute) {
            return;
        }
        attribute->SetValue(std::make_shared<AttributeValue>(radio->DynamicData()->Id()), true);
        // A plugin linked to the selection gets the item's value.
        if (const auto gateway = PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParam(attribute.get())) {
            // The stored selection is the item's id, while the plugin receives the item's hash.
            PVA::Network::GatewayParamItemExtensions::UpdateTargetInputValue(*gateway, radio->DynamicData()->Hash());
        }
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::Debug(std::string("RadioButtonGroupModel: selection not stored: ") + error.what());
    }
}

// Unlike SelectRadiobutton, this stores the id without checking that an item has it, sends nothing
// to a plugin and lets the caller choose whether the model becomes dirty.
void RadioButtonGroupModel::SetSelectedRadiobutton(const std::string& id, bool setDirty)
{
    if (!MasterRadiobutton()) {
        return;
    }
    try {
        if (const auto attribute = SelectedIdAttribute()) {
            attribute->SetValue(std::make_shared<AttributeValue>(id), setDirty);
        }
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::Debug(std::string("RadioButtonGroupModel: selection not stored: ") + error.what());
    }
}

std::optional<std::string> RadioButtonGroupModel::GetCloneableSelectedId() const
{
    // No value means the attribute is missing; an attribute that exists gives its text, even when
    // that is empty.
    const auto attribute = SelectedIdAttribute();
    if (!attribute) {
        return std::nullopt;
    }
    return attribute->GetValue()->Value.ToString();
}

void RadioButtonGroupModel::DeselectAllRadioButtonCheckBox()
{
    for (const auto& child : GetVisibleChildren()) {
        if (const auto radio = std::dynamic_pointer_cast<RadiobuttonModel>(child)) {
            radio->SetSelected(false);
        }
    }
}

void RadioButtonGroupModel::SelectOnlyViewRadiobutton(const std::shared_ptr<RadiobuttonModel>& radio)
{
    // Clearing all visible radio buttons first keeps the previous one from staying selected; a
    // null argument therefore leaves none selected.
    DeselectAllRadioButtonCheckBox();
    if (radio) {
        radio->SetSelected(true);
    }
}

void RadioButtonGroupModel::SetRadiobuttonPropertyValue(PropertyType propertyType, AttributeType attributeType,
                                                        const std::shared_ptr<AttributeValue>& value)
{
    if (!value) {
        return;
    }
    for (const auto& child : GetVisibleChildren()) {
        const auto property = child->GetPropertyEditable(propertyType);
        if (const auto attribute = property ? property->GetAttribute(attributeType) : nullptr) {
            // Each radio button gets an AttributeValue object of its own, so they do not share the
            // caller's.
            attribute->SetValue(std::make_shared<AttributeValue>(value->Value), true);
        }
    }
}

} // namespace PVA::Core::Models
