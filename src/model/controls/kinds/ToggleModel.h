#pragma once

#include "engine/scene/Color.h"
#include "model/controls/ControlModel.h"
#include "model/enums/InteractableComponentStateType.h"

namespace PVA::Core::Models {

// A toggle: a label, a switch panel and a switch inside one control. Also the base of the
// checkbox and the radio button.
class ToggleModel : public ControlModelOf<ToggleModel> {
public:
    explicit ToggleModel(ControlType type = ControlType::Toggle) : ControlModelOf("", type)
    {
        SetControlGroup(ControlGroup::Button);
    }
    ToggleModel(const ToggleModel&) = default;

    // The first descendant of the type, depth first in child order (a child before its own
    // children, those before its next sibling); null when there is none.
    static std::shared_ptr<ControlModel> GetChildRecursive(const std::shared_ptr<const ControlModel>& parent,
                                                           ControlType type);

    std::shared_ptr<ControlModel> GetLabel() const;
    std::shared_ptr<ControlModel> GetSwitchPanel() const;
    std::shared_ptr<ControlModel> GetSwitch() const;
    // Selected when the editable State property's Selected attribute reads as true.
    PVA::GUI::InteractableComponentStateType GetSwitchState() const;
    // Black for states other than Enabled and Selected; else the Foreground colour, white without one.
    engine::Color GetCheckboxColor(PVA::GUI::InteractableComponentStateType state) const;

private:
    std::shared_ptr<const ControlModel> SelfConst() const;
};

} // namespace PVA::Core::Models
