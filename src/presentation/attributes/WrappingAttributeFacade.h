#pragma once

#include "presentation/attributes/AttributeFacade.h"

namespace PVA::GUI {

// Gives a caption cut to fit its full text back before the wrap mode is applied again.
class WrappingAttributeFacade final : public AttributeFacade {
public:
    using AttributeFacade::AttributeFacade;
    void Draw() override;
};

} // namespace PVA::GUI
