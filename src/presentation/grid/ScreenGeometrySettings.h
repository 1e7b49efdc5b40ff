#pragma once

#include "model/values/GSize.h"
#include "presentation/rendering/AppLayerBaseView.h"

#include <string>

namespace PVA::GUI {

// The theme and app-settings values the screen geometry reads; the theme binds the real ones.
struct ScreenGeometrySettings {
    // GUI units, already multiplied by the display density.
    float actionBarHeight = 0;
    float toolBarHeight = 0;
    // A control's share of its container when it is sized from the real device size.
    Core::Models::GSize minControlSizeRatio{0.25F, 0.25F};
    // The tag of the layer a touch counts as over the app's chrome in.
    std::string guiTagName = AppLayerBaseView::GuiTag;
};

} // namespace PVA::GUI
