#pragma once

#include "presentation/facades/ControlFacade.h"

namespace PVA::GUI {

// A radio-button group: drawn with no more than its master button, it rebuilds its buttons from
// its stored items.
class RadioButtonGroupFacade final : public ControlFacade {
public:
    using ControlFacade::ControlFacade;

    void Draw(Core::Models::GridPropType prop) override;
};

} // namespace PVA::GUI
