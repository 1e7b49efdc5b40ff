#include "editor/controllers/GridController.h"

#include "presentation/GridHelper.h"

namespace PVA::Core::Controllers {

void GridController::ChangePanelScrollDirection(const ControlPtr& control, Models::Orientation direction)
{
    GetGridHelper().ChangePanelScrollDirection(control, direction);
}

} // namespace PVA::Core::Controllers
