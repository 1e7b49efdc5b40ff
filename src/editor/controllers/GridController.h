#pragma once

#include "engine/loop/FrameBudget.h"
#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Vector2.h"
#include "foundation/controllers/Singleton.h"
#include "model/contracts/IGridController.h"
#include "model/enums/GSizeProp.h"
#include "runtime/dynamic/IScrollPanelRefresher.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class IEntityModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {
class GridHelper;
} // namespace PVA::GUI

namespace PVA::Network {
class NetworkEntityModel;
} // namespace PVA::Network


namespace PVA::Control::Dynamic {
class IDynamicClusterLayout;
} // namespace PVA::Control::Dynamic

namespace PVA::Core::Controllers {

// Applies every change to a control's place on its parent's cell grid and to its own grid; the
// arithmetic is the grid helper's. A container singleton that publishes itself as the instance
// of this class and of the model's contract; the dynamic controls' cloner refreshes scroll panels
// through it. Main thread only.
class GridController : public Singleton<GridController>, public Models::IGridController, public Control::Dynamic::IScrollPanelRefresher {
public:
    using Singleton<GridController>::Instance;
    using Singleton<GridController>::ResetInstance;

    // Without an aligner a scroll panel's refresh only recalculates its children's cells.
    explicit GridController(GUI::GridHelper& helper, Control::Dynamic::IDynamicClusterLayout* aligner = nullptr);
    ~GridController() override;
    GridController(const GridController&) = delete;
    GridController& operator=(const GridController&) = delete;

    GUI::GridHelper& GetGridHelper() const { return helper_; }

    // Initialisation.
    void InitializeMainPanelSizes(const ControlPtr& grid, const std::shared_ptr<Models::IEntityModel>& parent);
    void InitializeWidgetMainPanel(const ControlPtr& panel);
    void InitializeControlGrid(const ControlPtr& grid, const ControlPtr& parent);
    // Sizes a control made from a preset in `parent`; `deep` takes the preset's position too.
    void InitializePresetControl(const ControlPtr& control, const ControlPtr& parent, const ControlPtr& preset, bool deep);
    // The same from a preset template's sizes and place.
    struct PresetGrid {
        Models::GSize outer;
        Models::GSize inner;
        engine::Vector2 position;
    };
    void InitializePresetControl(const ControlPtr& control, const ControlPtr& parent, const PresetGrid& preset, bool deep);
    // A padding size change re-lays out the grid's cells; the subscription lives as long as this.
    void InitializeGridProperties(const ControlPtr& grid);
    // What the layout converter calls for each widget child it builds.
    void InitializeGridStructureRecursive(const ControlPtr& grid) { SetGridModelCells(grid, true); }
    void GenerateInitialGridPositionAndSize(const ControlPtr& grid, Models::GSize size, engine::Vector2 position);

    // The control's cell size in its parent, stored, then its cells announced.
    void SetGridModelCells(const ControlPtr& control, bool forceRewrite);
    // The control, then, when it has a visible child, every child (visible or not) in turn.
    void SetGridModelCellsRecursive(const ControlPtr& grid, bool forceRewrite);
    // The same walk in the same order, a control a step, spread over frames by the budget; for a
    // tree nothing else changes meanwhile, as a layout being built.
    engine::Task<> SetGridModelCellsRecursiveInSlices(ControlPtr grid, bool forceRewrite, engine::FrameBudget& budget);
    // The control and every control below it, at every depth.
    void RefreshGridModelCellsRecursive(const ControlPtr& grid);

    // Clamps the size to the widget limits, sets it as the inner size and refreshes the cells.
    virtual void TryChangeGridInnerSize(const ControlPtr& grid, Models::GSize size, Models::GSizeProp fromProp, bool scale);
    // Adds `value` (+1 or -1) columns or rows, whichever keeps the cells larger.
    virtual void TryChangeGridInnerSizeIncrementally(const ControlPtr& control, int value, bool scale);
    void RecalculateChildrenGridForInnerSizeParent(const ControlPtr& grid) override;
    bool TryChangeGridOuterSize(const ControlPtr& grid, Models::GSize newSize, const std::shared_ptr<Models::IProperty>& fromProp,
                                bool scale) override;
    // False for (0, 0) and when validation leaves the control where it is; true when it moved or
    // was already there.
    bool TryChangeGridPosition(const ControlPtr& grid, engine::Vector2 position);
    // Moves and resizes together, as a left or top resize handle does.
    void TryChangeGridPositionAndOuterSize(const ControlPtr& grid, Models::GSize size, engine::Vector2 position);
    bool IsValidGridPosition(const ControlPtr& grid, engine::Vector2 position) const;
    engine::Vector2 GetGridPositionInsideParentBounds(const ControlPtr& grid, engine::Vector2 position) const;
    // Puts the control under the first finger (its centre there with `downwardNesting`).
    void SetControlPositionToUserInput(const ControlPtr& grid, bool downwardNesting, bool checkCollision);
    // The first collision-free placement of the grid around the cell, tried in a fixed order.
    void SetGridPositionToUserInput_CheckCollisions(const ControlPtr& grid, engine::Vector2 position);

    void TryChangeGridParent(const ControlPtr& grid, const ControlPtr& parent);
    bool GridCanBeParent(const ControlPtr& grid, const ControlPtr& child) const;
    void TryChangeGridVisibility(const ControlPtr& control, bool visible) override;
    // Leaves the control hidden (and logs) when its parent has no room for it.
    void RestoreHiddenControl(const ControlPtr& control);
    void ExpandPanelForDynamicCloneJob(const ControlPtr& parent, int cloneCount);
    // A scrolling parent's visible children laid out again by item number; then, scrolling or
    // not, its children's cells recalculated.
    void RefreshScrollPanel(const ControlPtr& parent) override;
    void ExtendControlToParentFreeSpace(const ControlPtr& control, Models::ControlExtendOption extend) override;
    void AnchorControlInsideParent(const ControlPtr& control, Models::ControlAnchorOption anchor) override;
    void ChangePanelScrollDirection(const ControlPtr& control, Models::Orientation direction) final;
    // The desktop stores a scroll grid's inner size as it is without scrolling.
    void PrepareLayoutGridForNetwork(const ControlPtr& source, Network::NetworkEntityModel& target) const;

private:
    GUI::GridHelper& helper_;
    Control::Dynamic::IDynamicClusterLayout* aligner_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace PVA::Core::Controllers
