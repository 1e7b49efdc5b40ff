#pragma once

#include "engine/scene/ViewTemplate.h"

namespace PVA::GUI::Views {

// The dimming overlay: a black image over its whole parent, a DimmerScreen on the root. It lets
// touches through, so the touch that wakes the screen still reaches the control under it.
class DimmerScreenTemplate {
public:
    // The name the GUI settings record gives it.
    static constexpr const char* Name = "DimmerScreen";

    static engine::ViewTemplate Build();
};

} // namespace PVA::GUI::Views
