#pragma once

#include "presentation/attributes/AttributeFacade.h"

namespace PVA::GUI {

// The input field's character limit; 0, empty or unreadable means none.
class CharacterLimitAttributeFacade final : public AttributeFacade {
public:
    using AttributeFacade::AttributeFacade;
    void Draw() override;
};

} // namespace PVA::GUI
