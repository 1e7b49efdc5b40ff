#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/contracts/IGridController.h"
#include "model/enums/GSizeProp.h"

namespace PVA::GUI {
class GridHelper;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {

// The editor's grid controller: what the model asks of it, with the grid helper behind it.
class GridController : public Singleton<GridController>, public Models::IGridController {
public:
    using Singleton<GridController>::Instance;
    using Singleton<GridController>::ResetInstance;

    void ChangePanelScrollDirection(const ControlPtr& control, Models::Orientation direction) final;
    // Clamps the size to the widget limits, sets it as the inner size and refreshes the cells.
    virtual void TryChangeGridInnerSize(const ControlPtr& grid, Models::GSize size, Models::GSizeProp fromProp, bool scale) = 0;
    // Adds `value` (+1 or -1) columns or rows, whichever keeps the cells larger.
    virtual void TryChangeGridInnerSizeIncrementally(const ControlPtr& control, int value, bool scale) = 0;
    virtual GUI::GridHelper& GetGridHelper() = 0;

    // The control's cell size in its parent, stored, then its cells announced.
    void SetGridModelCells(const ControlPtr& control, bool forceRewrite);
    // The control, then, when it has a visible child, every child (visible or not) in turn.
    void SetGridModelCellsRecursive(const ControlPtr& grid, bool forceRewrite);
    // The control and every control below it, at every depth.
    void RefreshGridModelCellsRecursive(const ControlPtr& grid);
    // What the layout converter calls for each widget child it builds.
    void InitializeGridStructureRecursive(const ControlPtr& grid) { SetGridModelCells(grid, true); }
};

} // namespace PVA::Core::Controllers
