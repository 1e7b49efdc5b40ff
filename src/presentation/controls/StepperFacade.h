#pragma once

#include "presentation/facades/ControlFacade.h"

namespace PVA::GUI {

// The facade of a stepper: its buttons are edited as parts of one compound control.
class StepperFacade : public ControlFacade {
public:
    using ControlFacade::ControlFacade;

protected:
    void Initialize() override;
};

} // namespace PVA::GUI
