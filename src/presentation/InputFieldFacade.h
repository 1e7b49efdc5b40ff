#pragma once

#include "presentation/ControlFacade.h"

namespace PVA::GUI {

// The facade of an input field.
class InputFieldFacade : public ControlFacade {
public:
    using ControlFacade::ControlFacade;
    // Publishes the field's current text again as a Submit action.
    virtual void Resend() = 0;
};

} // namespace PVA::GUI
