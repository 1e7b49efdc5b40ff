#pragma once

#include "presentation/attributes/AttributeFacade.h"

namespace PVA::GUI {

// The text an empty input field shows.
class PlaceholderAttributeFacade final : public AttributeFacade {
public:
    using AttributeFacade::AttributeFacade;
    void Draw() override;
};

} // namespace PVA::GUI
