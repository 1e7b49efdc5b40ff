#include "editor/services/ControlInputManager.h"

#include "editor/states/GridResizeStateArgs.h"
#include "editor/states/GridStateController.h"

namespace PVA::Core::Services {

void ControlInputManager::StartResizeControl(const GUI::GridHelper::ControlPtr& control, GUI::GridHelper::GridPositionAnchor direction)
{
    gridStates_.SetState(States::GridStateType::Resize, States::GridResizeStateArgs{control, direction});
}

} // namespace PVA::Core::Services
