#pragma once

#include "engine/scene/Color.h"
#include "model/enums/InteractableComponentStateType.h"
#include "toolkit/theme/ThemeMacros.h"

namespace PVA::GUI {

// An authored colour override of one interaction state of a text or icon element; the Pinned pair
// serves elements of a pinned widget.
struct InteractableComponentColorSettings {
    InteractableComponentStateType State = InteractableComponentStateType::Enabled;
    bool Normal_ColorGlobalStateOverride = false;
    engine::Color Normal_Color;
    bool Pinned_ColorGlobalStateOverride = false;
    engine::Color Pinned_Color;
    PVA_THEME_FIELDS(State, Normal_ColorGlobalStateOverride, Normal_Color, Pinned_ColorGlobalStateOverride, Pinned_Color)
};

} // namespace PVA::GUI
