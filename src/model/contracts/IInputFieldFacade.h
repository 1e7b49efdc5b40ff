#pragma once

namespace PVA::Core::Models {

// What the input-field kind asks of its facade. The presentation's InputFieldFacade implements it.
class IInputFieldFacade {
public:
    virtual ~IInputFieldFacade() = default;
    // Publishes the field's current text again as a Submit action.
    virtual void Resend() = 0;
};

} // namespace PVA::Core::Models
