/*
 * Carries a change of the scroll direction from the property to the control's view, the editor's
 * grid and the control model. Initialize subscribes to the property's change command, and the
 * callback then updates the three in that order.
 */
#include "model/attributes/behaviour/OrientationAttribute.h"

#include "model/contracts/IControlFacade.h"
#include "model/contracts/IGridController.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

void OrientationAttribute::Initialize()
{
    Attribute::Initialize();
    if (const auto property = GetProperty()) {
        // Without a property nothing is subscribed, so the attribute must already hang under one
        // here.
        Disposables().push_back(property->OnAttributeChanged()->Subscribe(
            [this](const AttributeChangeCommandData& data) { OnAttributeChangedCallback(data); }));
    }
}

void OrientationAttribute::OnAttributeChangedCallback(const AttributeChangeCommandData& data)
{
    const auto property = GetProperty();
    if (data.AttributeType != AttributeType::Orientation || !property ||
        property->GetPropertyType() != PropertyType::Scroll) {
        return;
    }
    const auto control = GetParentControl();
    if (!control) {
        return;
    }
    const auto view = control->Facade();
    // A view without a scroll area ends the change; a control with no view goes on, so its model
    // still follows.
    if (view && !view->HasScrollArea()) {
        return;
    }
    const auto direction = GetEnumValue(Orientation::Vertical);
    if (view) {
        view->SetScrollDirection(direction);
    }
    // Compared before the last call hands the control its new direction; afterwards the old one
    // could not be told apart.
    if (control->IsScrollable().Value() && direction != control->ScrollOrientation()) {
        if (auto* grid = IGridController::Instance()) {
            grid->ChangePanelScrollDirection(control, direction);
        }
    }
    control->ChangeScrollOrientation(direction);
}

} // namespace PVA::Core::Models
