#pragma once

#include "editor/orientation/IOrientationChangeStrategy.h"
#include "model/values/GSize.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class EditorController;
class EditorStateController;
class GridController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {

// Editor mode: keeps the placement of the orientation being left in every visible control, applies
// the new orientation's placement (controls without one are hidden, undoably through their Hidden
// attribute), refits the grid and says how many controls are hidden. Main thread only.
class EditorOrientationStrategy final : public IOrientationChangeStrategy {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;

    EditorOrientationStrategy(Controllers::EditorController* editor, Controllers::EditorStateController& states,
                              Controllers::GridController& grid);

    void MoveToOrientation(ApplicationOrientation newOrientation, ApplicationOrientation current) override;

    // The main panel's inner grid for the app's orientation now.
    static Models::GSize GetDefaultInnerSizeForOrientation();
    // What drawing a received layout runs: the main panel gets its default grids where it has no
    // placement, then the orientation's placement is applied to it and every control under it; a
    // control whose entry is default is hidden. A control without any entry keeps its decoded
    // placement: older records place it outside the entries.
    static void SetGridPropertiesFromOrientationProperties(const ControlPtr& mainPanel, ApplicationOrientation orientation);

    // The steps the preset editor's strategy shares.
    // Every visible control of the panel, the panel included, keeps its live placement for `orientation`.
    static void SaveOrientation(const ControlPtr& mainPanel, ApplicationOrientation orientation);
    // A main panel without sizes for an orientation takes its live data with that orientation's grid.
    static void SetMainPanelDefaults(const ControlPtr& mainPanel);
    // Applies the orientation to the panel and its descendants, visible ones first. With an editor,
    // a direct child's Hidden attribute follows through the undo stack and a control shown again
    // without a facade gets its views back. `keepUnplaced` leaves a control without any placement
    // entry (the desktop's older records) where it is.
    static void ApplyOrientation(const ControlPtr& mainPanel, ApplicationOrientation orientation, Controllers::EditorController* editor,
                                 bool keepUnplaced = false);
    // Recomputes the panel's cells and redraws it.
    static void Refit(const ControlPtr& mainPanel, Controllers::GridController& grid);

private:
    // A copy of a cloneable control keeps its master's placement for the other orientation: after a
    // turn each copy that lands on a sibling moves to the first free cell of its parent, as it was
    // placed when it was made.
    static void SpreadPiledCopies(const ControlPtr& mainPanel);
    // Leaves the editor's selection when the control it edits became hidden.
    void DeselectHiddenControl() const;

    Controllers::EditorController* editor_;
    Controllers::EditorStateController& states_;
    Controllers::GridController& grid_;
};

} // namespace PVA::Core::Services
