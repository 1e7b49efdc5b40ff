#pragma once

#include "engine/scene/Color.h"
#include "toolkit/InteractableComponentColorSettings.h"
#include "toolkit/theme/ThemeMacros.h"

#include <vector>

namespace PVA::GUI {

// A colour-state list: per-state colour overrides of one text or icon element.
using ColorStateList = std::vector<InteractableComponentColorSettings>;

// A simpler per-state colour entry; its override flag is authored but not consulted.
struct ComponentStateColorSettings {
    InteractableComponentStateType State = InteractableComponentStateType::Enabled;
    bool ColorGlobalStateOverride = false;
    engine::Color Color;
    PVA_THEME_FIELDS(State, ColorGlobalStateOverride, Color)
};

// How far a drop-shadow image reaches beyond its element on each side.
struct ShadowOverlapSetting {
    float ShadowOverlapLeftPx = 0;
    float ShadowOverlapRightPx = 0;
    float ShadowOverlapTopPx = 0;
    float ShadowOverlapBottomPx = 0;
    PVA_THEME_FIELDS(ShadowOverlapLeftPx, ShadowOverlapRightPx, ShadowOverlapTopPx, ShadowOverlapBottomPx)
};

} // namespace PVA::GUI
