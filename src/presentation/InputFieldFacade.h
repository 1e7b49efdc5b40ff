#pragma once

#include "model/contracts/IInputFieldFacade.h"
#include "presentation/ControlFacade.h"

namespace PVA::GUI {

// The facade of an input field.
class InputFieldFacade : public ControlFacade, public Core::Models::IInputFieldFacade {
public:
    using ControlFacade::ControlFacade;
    // Publishes the field's current text again as a Submit action.
    void Resend() override = 0;
};

} // namespace PVA::GUI
