#pragma once

#include "presentation/grid/GridHelper.h"

#include <functional>

namespace PVA::GUI {

class ControlView;

// Puts the selection frame on a selected control's view and chooses the corner of its resize
// handle; one per control facade. Main thread only.
class ControlResizer {
public:
    using Anchor = GridHelper::GridPositionAnchor;
    struct Hooks {
        std::function<bool()> isViewMode;
        // The handles are placed only while the grid machine rests.
        std::function<bool()> isGridDefault;
        // A press on the frame's resize handle.
        std::function<void(Anchor)> onTryResize;
    };

    ControlResizer(ControlView& view, GridHelper::ControlPtr control, const GridHelper& grid, Hooks hooks);

    void EnableResize(bool enable);
    // The corner the control can grow towards; None without a parent control.
    static Anchor GetResizeCircleParent(const GridHelper& grid, const GridHelper::ControlPtr& control);
    // Publishes the undoable change of the control's inner grid to its best fit; nothing without
    // the editor's command factory.
    static void SetBestFit(const GridHelper::ControlPtr& control);

private:
    ControlView& view_;
    GridHelper::ControlPtr control_;
    const GridHelper& grid_;
    Hooks hooks_;
};

} // namespace PVA::GUI
