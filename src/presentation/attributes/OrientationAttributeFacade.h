#pragma once

#include "presentation/attributes/AttributeFacade.h"

namespace PVA::GUI {

// A track's orientation lays its slider, progress bar or line out again; elsewhere it turns an image's fill direction.
class OrientationAttributeFacade final : public AttributeFacade {
public:
    using AttributeFacade::AttributeFacade;
    void Draw() override;
};

} // namespace PVA::GUI
