#pragma once

#include "presentation/attributes/AttributeFacade.h"

namespace PVA::GUI {

// An attribute that takes effect through its model or the control runtime: drawing it does nothing.
class DefaultAttributeFacade final : public AttributeFacade {
public:
    using AttributeFacade::AttributeFacade;
    void Draw() override;
};

} // namespace PVA::GUI
