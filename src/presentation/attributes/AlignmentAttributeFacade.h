#pragma once

#include "presentation/attributes/AttributeFacade.h"

namespace PVA::GUI {

// Where a caption sits in its rectangle; a radio group passes it to its buttons.
class AlignmentAttributeFacade final : public AttributeFacade {
public:
    using AttributeFacade::AttributeFacade;
    void Draw() override;
};

} // namespace PVA::GUI
