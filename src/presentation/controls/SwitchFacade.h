#pragma once

#include "presentation/facades/ControlFacade.h"

#include <memory>

namespace PVA::GUI {

class CheckboxFacade;

// The switch part inside a checkbox or radio button; the Selected attribute of the switch is
// shown by the checkbox around it.
class SwitchFacade final : public ControlFacade {
public:
    using ControlFacade::ControlFacade;

    // The checkbox that holds this switch; none until that checkbox has found it.
    std::shared_ptr<CheckboxFacade> ToggleParent() const { return toggleParent_.lock(); }
    // The first link stays: a switch belongs to one checkbox for its life.
    void SetToggleParent(const std::shared_ptr<CheckboxFacade>& parent);

private:
    // Weak: the checkbox owns its child facades, not the other way round.
    std::weak_ptr<CheckboxFacade> toggleParent_;
    bool linked_ = false;
};

} // namespace PVA::GUI
