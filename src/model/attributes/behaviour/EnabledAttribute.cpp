/*
 * Applies an Enabled change according to the property it sits under. Border drives the facade,
 * while General sets the control's flag and then announces the result on
 * EnabledAttributeChangeEvent. A widget has no flag set here and gets the announcement alone.
 */
#include "model/attributes/behaviour/EnabledAttribute.h"

#include "model/contracts/IControlFacade.h"
#include "model/events/ControlEvents.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/services/AttributeHelper.h"

namespace PVA::Core::Models {

namespace {

// The first General property decides; without one, or without an Enabled attribute in it, the
// widget counts as disabled.
bool WidgetEnabledValue(const IWidget& widget)
{
    for (const auto& property : widget.Properties()) {
        if (property->GetPropertyType() == PropertyType::General) {
            const auto enabled = property->GetAttribute(AttributeType::Enabled);
            return enabled && enabled->GetValue<bool>();
        }
    }
    return false;
}

} // namespace

void EnabledAttribute::OnAttributeChangedCallback(const AttributeChangeCommandData& data)
{
    if (data.AttributeType != AttributeType::Enabled) {
        return;
    }
    const auto grandParent = GrandParent();
    const auto control = std::dynamic_pointer_cast<ControlModel>(grandParent);
    switch (data.PropertyType) {
    case PropertyType::Border: {
        const bool value = Services::AttributeHelper::GetBooleanValue(GetValue()->Value);
        const auto facade = control ? control->Facade() : nullptr;
        // A control whose view is absent or disposed skips the border change.
        if (facade && !facade->IsDisposed()) {
            facade->EnableBorder(value);
        }
        break;
    }
    case PropertyType::General:
        if (control) {
            // Must come before RaiseChanged, which may read the flag back from the control.
            control->SetEnabled(IAttribute::GetValue<bool>());
            RaiseChanged(control, nullptr);
        } else if (const auto widget = std::dynamic_pointer_cast<IWidget>(grandParent)) {
            RaiseChanged(nullptr, widget);
        }
        break;
    default:
        break;
    }
}

// Needs one of the two arguments: when control is null, widget is dereferenced.
void EnabledAttribute::RaiseChanged(const std::shared_ptr<ControlModel>& control, const std::shared_ptr<IWidget>& widget) const
{
    Signals::EnabledAttributeChangeEventSignalData data;
    data.Control = control;
    data.Widget = widget;
    // With an empty value the event reports the state in effect, from the control's flag or the
    // widget's General property.
    if (GetValue()->Value.HasValue()) {
        data.IsEnabled = IAttribute::GetValue<bool>();
    } else {
        data.IsEnabled = control ? control->IsEnabled().Value() : WidgetEnabledValue(*widget);
    }
    Signals::EnabledAttributeChangeEvent::Invoke(data);
}

} // namespace PVA::Core::Models
