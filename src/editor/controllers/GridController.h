#pragma once

#include "model/contracts/IGridController.h"

namespace PVA::GUI {
class GridHelper;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {

// The editor's grid controller: what the model asks of it, with the grid helper behind it.
class GridController : public Models::IGridController {
public:
    void ChangePanelScrollDirection(const ControlPtr& control, Models::Orientation direction) final;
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
