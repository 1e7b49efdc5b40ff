/*
 * Fills a new control model with the properties and attributes that a preset's records describe.
 * Top-level properties are made in a first pass and sub-properties in a second, because a
 * sub-property is attached to a parent looked up on the model. Both passes hand each property to
 * InitializePropertyAttributes, which builds its attributes and copies the record's flags and
 * values into them.
 */
#include "editor/controllers/PropertyController.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IGridController.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/presets/IControlModelPreset.h"
#include "model/services/LegacyNetworkHelper.h"
#include "model/values/ActionAttributeValue.h"
#include "plugins/ControlMacrotypeManager.h"

#include <algorithm>

namespace PVA::Core::Controllers {

PropertyController::PropertyController(Models::Property::CustomFactory& properties, Models::Attribute::CustomFactory& attributes,
                                       Network::ControlMacrotypeManager* macrotypes)
    : properties_(properties), attributes_(attributes), macrotypes_(macrotypes)
{
}

void PropertyController::InitializeControlProperties(const std::shared_ptr<Models::ControlModel>& model,
                                                     const Models::IControlModelPreset& preset)
{
    // A preset without a property list is treated as an empty one, so the model gets nothing.
    const auto& props = preset.Properties();
    InitializeControlProperties(model, props ? *props : std::vector<Models::ControlPresetProperty>{});
}

void PropertyController::InitializeControlProperties(const std::shared_ptr<Models::ControlModel>& model,
                                                     const std::vector<Models::ControlPresetProperty>& props)
{
    // Holds pointers into `props`, which stays unchanged for the whole call. Deferring these
    // records lets a preset list a sub-property ahead of its parent.
    std::vector<const Models::ControlPresetProperty*> subs;
    for (const auto& record : props) {
        if (record.IsSubProperty) {
            subs.push_back(&record);
            continue;
        }
        InitializePropertyAttributes(properties_.Create(record.PropertyType, model), record.Attributes);
    }
    for (const auto* record : subs) {
        const auto& owned = model->Properties();
        // The first property of the parent's type is used if there are several; with none, the
        // sub-property is skipped along with its attributes.
        const auto parent = std::find_if(owned.begin(), owned.end(),
                                         [&](const auto& each) { return each->GetPropertyType() == record->ParentPropertyType; });
        if (parent == owned.end()) {
            continue;
        }
        // Made without a model, then linked to its parent and the model before its attributes are
        // built, because InitializePropertyAttributes asks the property for its control.
        auto sub = properties_.Create(record->PropertyType, nullptr);
        sub->SetParent(*parent);
        model->AddProperty(sub, *parent);
        InitializePropertyAttributes(sub, record->Attributes);
    }
}

void PropertyController::InitializePropertyAttributes(const std::shared_ptr<Models::IProperty>& property,
                                                      const std::vector<Models::ControlPresetAttribute>& attributes)
{
    const auto control = property->GetParentControl();
    for (const auto& record : attributes) {
        auto attribute = attributes_.Create(record.AttributeType, property, Models::IGridController::Instance(), nullptr);
        // The default carries the action type with an empty value; the record's own value is set
        // at the end of the loop.
        if (record.ActionType != Models::ActionType::None) {
            attribute->SetDefaultValue(std::make_shared<Models::ActionAttributeValue>(record.ActionType, Models::DynamicValue{}));
        }
        // Without a macrotype manager or an owning control, the attribute gets no control param
        // uid here.
        if (macrotypes_ && control) {
            attribute->SetControlParamUID(macrotypes_->GetControlParamUid(*control, *attribute));
        }
        attribute->SetUid(Services::LegacyNetworkHelper::GetUId());
        attribute->SetIsEnabled(record.IsEnabled);
        attribute->SetIsEditable(record.IsEditable);
        attribute->SetGatewayUid(record.GatewayUid.value_or(""));
        // The attribute's type decides here, not the action type as for the default above: an
        // Action attribute with ActionType::None gets no default but still receives an action
        // value.
        if (record.AttributeType == Models::AttributeType::Action) {
            attribute->SetValues(std::make_shared<Models::ActionAttributeValue>(record.ActionType, record.AttributeValue));
        } else {
            attribute->SetValues(std::make_shared<Models::AttributeValue>(record.AttributeValue));
        }
    }
}

} // namespace PVA::Core::Controllers
