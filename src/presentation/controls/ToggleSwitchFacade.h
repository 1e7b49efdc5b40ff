#pragma once

#include "presentation/facades/ControlFacade.h"

#include <memory>

namespace PVA::Core::Models {
class ToggleSwitchModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The on/off switch control: its two states are drawn by its State0 and State1 attribute
// facades, so the facade adds only the typed model.
class ToggleSwitchFacade final : public ControlFacade {
public:
    using ControlFacade::ControlFacade;

    // None when the model is of another kind.
    std::shared_ptr<Core::Models::ToggleSwitchModel> ToggleSwitchModel() const;
};

} // namespace PVA::GUI
