#pragma once

#include "presentation/attributes/AttributeFacade.h"

namespace PVA::GUI {

// The Selected state of a checkbox, radio button or a checkbox's switch.
class SelectedAttributeFacade final : public AttributeFacade {
public:
    using AttributeFacade::AttributeFacade;
    void Draw() override;
};

} // namespace PVA::GUI
