/*
 * Forwards the sizing of control views and scroll panel backgrounds to the grid geometry service,
 * keeping no state beyond that reference.
 */
#include "editor/controllers/GridCellController.h"

#include "presentation/grid/GridHelper.h"

namespace PVA::Core::Controllers {

void GridCellController::SetControlSize(const std::shared_ptr<Models::ControlModel>& grid, engine::RectTransform* rect,
                                        GUI::EntityFacade* facade, const std::function<void()>& onComplete, Models::GridPropType prop)
{
    gridHelper_.SetGridBackgroundProps(rect, grid, facade, onComplete, prop);
}

void GridCellController::InitializeScrollGridBackground(const std::shared_ptr<Models::ControlModel>& grid,
                                                        engine::RectTransform* controlRect, GUI::EntityFacade* facade,
                                                        const std::function<void()>& onComplete, Models::GridPropType prop)
{
    // The model comes before the rectangle here, the reverse of SetGridBackgroundProps above, so
    // keep the two argument orders apart when editing.
    gridHelper_.SetScrollGridBackgroundProps(grid, controlRect, facade, onComplete, prop);
}

} // namespace PVA::Core::Controllers
