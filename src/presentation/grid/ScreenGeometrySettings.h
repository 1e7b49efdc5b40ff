#pragma once

#include "model/values/GSize.h"

namespace PVA::GUI {

// The theme and app-settings values the screen geometry reads; the theme binds the real ones.
struct ScreenGeometrySettings {
    // GUI units, already multiplied by the display density.
    float actionBarHeight = 0;
    float toolBarHeight = 0;
    // A control's share of its container when it is sized from the real device size.
    Core::Models::GSize minControlSizeRatio{0.25F, 0.25F};
};

} // namespace PVA::GUI
