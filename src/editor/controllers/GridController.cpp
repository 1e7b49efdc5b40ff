#include "editor/controllers/GridController.h"

#include "model/controls/ControlModel.h"
#include "presentation/GridHelper.h"

namespace PVA::Core::Controllers {

void GridController::ChangePanelScrollDirection(const ControlPtr& control, Models::Orientation direction)
{
    GetGridHelper().ChangePanelScrollDirection(control, direction);
}

void GridController::SetGridModelCells(const ControlPtr& control, bool forceRewrite)
{
    control->SetGridCellSize(GetGridHelper().GetGridInnerCellSize(control, control->ParentControl(), forceRewrite));
    control->SetGridCells();
}

void GridController::SetGridModelCellsRecursive(const ControlPtr& grid, bool forceRewrite)
{
    SetGridModelCells(grid, forceRewrite);
    if (grid->GetVisibleChildrenCount() == 0) {
        return;
    }
    for (const auto& child : grid->Children()) {
        SetGridModelCellsRecursive(child, false);
    }
}

void GridController::RefreshGridModelCellsRecursive(const ControlPtr& grid)
{
    SetGridModelCells(grid, true);
    for (const auto& child : grid->Children()) {
        RefreshGridModelCellsRecursive(child);
    }
}

} // namespace PVA::Core::Controllers
