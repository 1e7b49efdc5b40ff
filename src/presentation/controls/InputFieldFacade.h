#pragma once

#include "engine/reactive/Disposable.h"
#include "model/contracts/IInputFieldFacade.h"
#include "presentation/facades/ControlFacade.h"

#include <string>

namespace engine {
class InputField;
} // namespace engine

namespace PVA::GUI {

// The facade of an input field: in view mode the user types a text, and the keyboard's done key
// submits it to the desktop and then stores it in the model. In editor mode the field takes no
// typing.
class InputFieldFacade : public ControlFacade, public Core::Models::IInputFieldFacade {
public:
    using ControlFacade::ControlFacade;

    // Raises ControlActionEvent Submit with the text.
    void SendInputFieldValue(const std::string& value);
    // An attribute set from outside (the desktop) is shown in the field; it is not sent back, so a
    // push never comes back to the desktop as the user's Submit.
    void Resend() override;
    void OnAppModeChanged(AppModeType mode);
    engine::InputField* InputComponent() const;
    void Dispose() override;

protected:
    void Initialize() override;

private:
    void OnEndEdit(const std::string& text, int reason);

    engine::Subscription endEditSubscription_;
    engine::Subscription appModeSubscription_;
};

} // namespace PVA::GUI
