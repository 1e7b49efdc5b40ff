#pragma once

#include "presentation/facades/ControlFacade.h"

#include <memory>

namespace PVA::GUI {

// The facade of a Button: selected inside a Tabs control, it shows the grid of its own tab panel
// rather than the Tabs control's.
class ButtonFacade : public ControlFacade {
public:
    using ControlFacade::ControlFacade;

    std::shared_ptr<ControlFacade> GetFacadeToDrawGridOnSelect() const override;
};

} // namespace PVA::GUI
