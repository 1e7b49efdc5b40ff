#pragma once

#include "presentation/attributes/AttributeFacade.h"

namespace PVA::GUI {

// A line's thickness redraws the line.
class ThicknessAttributeFacade final : public AttributeFacade {
public:
    using AttributeFacade::AttributeFacade;
    void Draw() override;
};

} // namespace PVA::GUI
