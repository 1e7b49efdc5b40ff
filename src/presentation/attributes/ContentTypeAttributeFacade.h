#pragma once

#include "presentation/attributes/AttributeFacade.h"

namespace PVA::GUI {

// What the input field accepts; unreadable means Standard.
class ContentTypeAttributeFacade final : public AttributeFacade {
public:
    using AttributeFacade::AttributeFacade;
    void Draw() override;
};

} // namespace PVA::GUI
