#pragma once

#include "presentation/attributes/AttributeFacade.h"

namespace PVA::GUI {

// A boolean shows or hides its object; a numeric value on a track or thumb lays the slider or progress bar out again.
class ValueAttributeFacade final : public AttributeFacade {
public:
    using AttributeFacade::AttributeFacade;
    void Draw() override;
};

} // namespace PVA::GUI
