/*
 * Turns the attribute's value into a selected or enabled state and passes it to the toggle or
 * checkbox facade behind the control.
 */
#include "presentation/attributes/SelectedAttributeFacade.h"

#include "model/contracts/IAttribute.h"
#include "model/controls/ControlModel.h"
#include "model/services/AttributeHelper.h"
#include "presentation/controls/CheckboxFacade.h"
#include "presentation/controls/SwitchFacade.h"
#include "presentation/controls/ToggleFacade.h"

namespace PVA::GUI {

void SelectedAttributeFacade::Draw()
{
    const auto control = Control();
    if (!control || !Attribute()) {
        return;
    }
    const auto& value = Attribute()->GetValue();
    // A missing value counts as not selected.
    const bool selected = value && Core::Services::AttributeHelper::GetBooleanValue(value->Value);
    const auto state = selected ? InteractableComponentStateType::Selected : InteractableComponentStateType::Enabled;
    // Toggles take the plain flag and end here; the state value is for checkboxes only.
    if (const auto toggle = std::dynamic_pointer_cast<ToggleFacade>(control->Facade())) {
        toggle->ShowState(selected);
        return;
    }
    auto checkbox = std::dynamic_pointer_cast<CheckboxFacade>(control->Facade());
    // A checkbox's switch forwards its state to the checkbox around it.
    if (const auto toggle = std::dynamic_pointer_cast<SwitchFacade>(control->Facade()); !checkbox && toggle) {
        // A switch is asked for its parent only when the control is not itself a checkbox. Without
        // a parent, nothing is drawn.
        checkbox = toggle->ToggleParent();
    }
    if (checkbox) {
        checkbox->SetState(state);
    }
}

} // namespace PVA::GUI
