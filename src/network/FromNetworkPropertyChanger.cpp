/*
 * Applies a parsed desktop parameter to the layout model. The target widget is looked up first;
 * then an empty control uid leads to the widget's own attribute and any other uid to a control
 * inside it. Array values bypass the model and go to the raw data receiver, actions are matched by
 * action type, and the rest are matched by attribute type. A parameter that finds no target is
 * dropped without an error.
 */
#include "network/FromNetworkPropertyChanger.h"

#include "foundation/view/IPVAController.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/SliderModel.h"
#include "model/services/AttributeHelper.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "network/IDynamicControlRawDataReceiver.h"
#include "network/INetworkAttributeParser.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"

#include <algorithm>
#include <string>

namespace PVA::Core::Services {

namespace {

using Models::ActionAttributeValue;
using Models::ActionType;
using Network::ControlAttributeType;
using Network::IEntityWithPropertiesExtensions;
using Network::LegacyNetworkControlPropertyModel;

bool IsArray(const LegacyNetworkControlPropertyModel& data) { return data.ControlAttributeType == ControlAttributeType::Array; }

} // namespace

FromNetworkPropertyChanger::FromNetworkPropertyChanger(Network::INetworkAttributeParser& attributeParser)
    : attributeParser_(attributeParser)
{
}

// Resolves the active layout at the moment of the call, so a parameter handled after a layout
// switch applies to the new layout.
void FromNetworkPropertyChanger::SetPropertyAttributeData(const std::shared_ptr<LegacyNetworkControlPropertyModel>& data)
{
    SetPropertyAttributeData(data, Controllers::IPVAController::GetActiveLayout());
}

void FromNetworkPropertyChanger::SetPropertyAttributeData(const std::shared_ptr<LegacyNetworkControlPropertyModel>& data,
                                                          const std::shared_ptr<Models::ILayout>& targetLayout)
{
    if (!data) {
        return;
    }
    const TargetWidget target = FindTargetWidget(*data, targetLayout);
    // A refusal stops everything, array data included. A widget that was merely not found goes on,
    // because array data can still be queued without it.
    if (target.refused) {
        return;
    }
    // An empty control uid means that the parameter addresses the widget itself.
    if (data->ControlUID.empty()) {
        if (target.widget) {
            SetWidgetAttribute(*data, *target.widget);
        }
        return;
    }
    SetControlAttribute(data, target.widget);
}

FromNetworkPropertyChanger::TargetWidget FromNetworkPropertyChanger::FindTargetWidget(
    const LegacyNetworkControlPropertyModel& data, const std::shared_ptr<Models::ILayout>& targetLayout)
{
    if (!targetLayout) {
        return {};
    }
    const NetworkCore::InfoText widgetUid = data.LegacyParamItem ? data.LegacyParamItem->WidgetUId() : std::nullopt;
    const auto& widgets = targetLayout->Children();
    // A parameter without a widget uid matches nothing, not even a widget whose uid is empty,
    // because the optional is tested before it is read. Null widgets are skipped too.
    const auto found = std::find_if(widgets.begin(), widgets.end(),
                                    [&](const auto& widget) { return widget && widgetUid && widget->Uid() == *widgetUid; });
    if (found == widgets.end()) {
        // Refused is explicitly false here: the missing widget is reported by the null pointer
        // alone.
        return {false, nullptr};
    }
    // The user's edit of the widget wins over the desktop.
    if ((*found)->IsEdited()) {
        return {};
    }
    return {false, *found};
}

void FromNetworkPropertyChanger::SetWidgetAttribute(const LegacyNetworkControlPropertyModel& data, const Models::IWidget& widget)
{
    // The widget is const, yet its attribute changes: the attribute is reached through a pointer,
    // and it is the attribute that is written.
    const auto property = IEntityWithPropertiesExtensions::GetProperty(widget, data.PropertyType);
    const auto attribute = property ? property->GetAttribute(data.AttributeType) : nullptr;
    if (!attribute) {
        return;
    }
    // The desktop drives widget attributes as switches only, whatever their kind.
    const std::string text = data.LegacyParamItem ? data.LegacyParamItem->ControlParamValue().value_or("") : "";
    // The raw text of the item is read here, not the parsed attribute, and what gets stored is the
    // resulting boolean; a missing item or value goes in as an empty text.
    const bool on = AttributeHelper::GetBooleanValue(Models::DynamicValue(text));
    attribute->SetValue(std::make_shared<Models::AttributeValue>(Models::DynamicValue(on)), true);
}

void FromNetworkPropertyChanger::SetControlAttribute(const std::shared_ptr<LegacyNetworkControlPropertyModel>& data,
                                                     const std::shared_ptr<Models::IWidget>& widget)
{
    // Null when there is no widget, when the uid is unknown in it, or when the child found is not
    // a ControlModel.
    const auto control =
        widget ? std::dynamic_pointer_cast<Models::ControlModel>(widget->FindChildByUID(data->ControlUID)) : nullptr;
    // Must stay ahead of the null test below: array data is queued even when its control was not
    // found. It also comes before the slider test, so sliding does not hold it back.
    if (IsArray(*data)) {
        AddToRawDataQueue(control, data);
        return;
    }
    if (!control) {
        return;
    }
    // The user's finger wins over the desktop while the slider moves.
    if (const auto slider = std::dynamic_pointer_cast<Models::SliderModel>(control); slider && slider->IsSliding) {
        return;
    }
    if (const auto property = IEntityWithPropertiesExtensions::GetProperty(*control, data->PropertyType)) {
        SetAttributeValue(*data, *property);
    }
}

void FromNetworkPropertyChanger::SetAttributeValue(const LegacyNetworkControlPropertyModel& data, const Models::IProperty& property)
{
    // A property can hold several action attributes, so the attribute type is not used to choose
    // among them; SetActionValue compares action types instead.
    if (property.GetPropertyType() == Models::PropertyType::Action) {
        SetActionValue(data, property);
        return;
    }
    if (const auto attribute = property.GetAttribute(data.AttributeType)) {
        attribute->SetValues(attributeParser_.ParseNetworkAttribute(data.NetworkEntityModelAttribute), true);
    }
}

void FromNetworkPropertyChanger::SetActionValue(const LegacyNetworkControlPropertyModel& data, const Models::IProperty& property)
{
    // The cast gives null unless the parser returns an ActionAttributeValue, and such a result is
    // ignored.
    const auto parsed = std::dynamic_pointer_cast<ActionAttributeValue>(
        attributeParser_.ParseNetworkAttribute(data.NetworkEntityModelAttribute));
    // None has to be ruled out before the search, or it would match an attribute whose own action
    // type is None and overwrite it.
    if (!parsed || parsed->ActionType == ActionType::None) {
        return;
    }
    const auto& attributes = property.GetAttributes();
    // Only the first attribute with the same action type is updated; with no match, the property
    // stays as it was.
    const auto match = std::find_if(attributes.begin(), attributes.end(), [&](const auto& attribute) {
        return attribute && attribute->GetActionType() == parsed->ActionType;
    });
    if (match != attributes.end()) {
        (*match)->SetValues(parsed, true);
    }
}

void FromNetworkPropertyChanger::AddToRawDataQueue(const std::shared_ptr<Models::ControlModel>& control,
                                                   const std::shared_ptr<LegacyNetworkControlPropertyModel>& data)
{
    // The control passed on may be null, so the receiver has to rely on the data to tell where it
    // belongs. With no receiver registered, the data is dropped.
    if (auto* receiver = Network::IDynamicControlRawDataReceiver::Instance()) {
        receiver->AddToRawDataQueue(control, data);
    }
}

} // namespace PVA::Core::Services
