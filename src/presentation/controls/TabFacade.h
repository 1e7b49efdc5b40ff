#pragma once

#include "presentation/facades/ControlFacade.h"

#include <memory>

namespace PVA::GUI {

// The facade of a Tab: selected, it shows its own grid, the one its children are placed on.
class TabFacade : public ControlFacade {
public:
    using ControlFacade::ControlFacade;

    std::shared_ptr<ControlFacade> GetFacadeToDrawGridOnSelect() const override;
};

} // namespace PVA::GUI
