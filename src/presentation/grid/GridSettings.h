#pragma once

#include "model/values/GSize.h"

namespace PVA::GUI {

// The authored cell-grid limits the grid geometry and the grid controller read; the composition
// root fills them from the app settings.
struct GridSettings {
    // Cells per axis of the smallest control.
    float minControlSize = 1;
    Core::Models::GSize minWidgetInnerSize{1, 1};
    Core::Models::GSize maxWidgetInnerSize{24, 24};
    Core::Models::GSize defaultPanelInnerSize{4, 4};
    Core::Models::GSize defaultPanelOuterSize{2, 2};
    // Physical side of a new control's cell.
    float defaultGridCellSizeInMm = 9;
};

} // namespace PVA::GUI
