/*
 * Carries a Hidden change to whatever owns the property. A control is hidden through the grid
 * controller and brought back through the controls controller, whereas a widget change is only
 * published as WidgetHiddenChangeEvent for listeners to act on.
 */
#include "model/attributes/behaviour/HiddenAttribute.h"

#include "foundation/app/OrientationTools.h"
#include "model/events/LayoutEvents.h"
#include "foundation/logging/ILogger.h"
#include "model/contracts/IControlsController.h"
#include "model/contracts/IGridController.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/services/AttributeHelper.h"

namespace PVA::Core::Models {

void HiddenAttribute::Initialize()
{
    Attribute::Initialize();
    if (const auto property = GetProperty()) {
        Disposables().push_back(property->OnAttributeChanged()->Subscribe(
            [this](const AttributeChangeCommandData& data) { OnAttributeChangedCallback(data); }));
    }
}

void HiddenAttribute::OnAttributeChangedCallback(const AttributeChangeCommandData& data)
{
    // Sibling attributes of the property arrive through the same subscription.
    if (data.AttributeType != AttributeType::Hidden) {
        return;
    }
    const auto grandParent = GrandParent();
    if (const auto control = std::dynamic_pointer_cast<ControlModel>(grandParent)) {
        ApplyToControl(control);
        return;
    }
    if (const auto widget = std::dynamic_pointer_cast<IWidget>(grandParent)) {
        // Takes the value from the change data, while the control path reads the attribute's
        // stored value.
        Signals::WidgetHiddenChangeEvent::Invoke(
            {widget->GetLayout(), widget, Services::AttributeHelper::GetBooleanValue(data.CurrentValue)});
    }
}

void HiddenAttribute::ApplyToControl(const std::shared_ptr<ControlModel>& control)
{
    const bool hidden = IAttribute::GetValue<bool>();
    // Visible equal to hidden means there is work to do: visible true with hidden true must hide,
    // false with false must restore. When they differ, the control is already in the wanted state.
    // Popup controls are left alone.
    if (control->IsControlForPopup || control->IsVisible().Value() != hidden) {
        return;
    }
    if (hidden) {
        if (gridController_ == nullptr) {
            logger_->LogError("HiddenAttribute: no grid controller to hide " + control->Uid());
            return;
        }
        gridController_->TryChangeGridVisibility(control, false);
        // After hiding, the stored orientation properties go back to their defaults for the
        // current device orientation.
        if (const auto& orientation = control->OrientationProperties()) {
            orientation->SetToDefault(PVA::GUI::OrientationTools::Current());
        }
    } else if (IControlsController* controls = controlsController_ ? controlsController_ : IControlsController::Instance()) {
        // Uses the controller given to the attribute if there is one, else the global instance.
        controls->RestoreHiddenControl(control->GetParentWidget(), control);
    } else {
        logger_->LogError("HiddenAttribute: no controls controller to restore " + control->Uid());
    }
}

} // namespace PVA::Core::Models
