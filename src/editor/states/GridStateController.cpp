/*
 * Switches the grid between states and tells listeners which type was entered. SetState builds the
 * state, hands it to the base machine and then fires the command. That command sits in one static
 * slot shared across machines, so constructing a machine swaps it, and listeners of the previous
 * command hear nothing from the new machine.
 */
#include "editor/states/GridStateController.h"

#include "editor/states/GridDefaultState.h"
#include "editor/states/GridDraggingState.h"
#include "editor/states/GridResizeState.h"
#include "editor/controllers/GridController.h"
#include "editor/services/ControlInputManager.h"
#include "editor/services/GridFacadeHelper.h"
#include "engine/container/Container.h"
#include "engine/scene/Scene.h"

namespace PVA::Core::Controllers {
namespace {

std::shared_ptr<engine::ReactiveCommand<States::GridStateType>>& Announcer()
{
    static std::shared_ptr<engine::ReactiveCommand<States::GridStateType>> announcer =
        std::make_shared<engine::ReactiveCommand<States::GridStateType>>();
    return announcer;
}

} // namespace

GridStateController::GridStateController(engine::Container* container) : container_(container)
{
    // Must come before SetState, which announces on whatever command the slot holds.
    Announcer() = std::make_shared<engine::ReactiveCommand<States::GridStateType>>();
    SetState(States::GridStateType::Default);
}

engine::ReactiveCommand<States::GridStateType>& GridStateController::OnStateChanged() { return *Announcer(); }

std::unique_ptr<States::GridState> GridStateController::BuildState(States::GridStateType stateType) const
{
    if (container_) {
        switch (stateType) {
        case States::GridStateType::Resize:
            return container_->Instantiate<States::GridResizeState>();
        case States::GridStateType::Dragging:
            return container_->Instantiate<States::GridDraggingState>();
        // Drawing has no state of its own here: it gets the default state but is still announced
        // as Drawing.
        default:
            break;
        }
    }
    return std::make_unique<States::GridDefaultState>();
}

void GridStateController::SetState(States::GridStateType stateType, const std::any& args)
{
    // Kept alive across the switch: a subscriber may build a new machine meanwhile.
    const auto announcer = Announcer();
    // The new state is built while the old one is still current; if building throws, the old one
    // stays and nothing is announced.
    SetState(BuildState(stateType), args);
    announcer->Execute(stateType);
}

void GridStateController::ReloadDraggingState(const States::GridDraggingStateArgs& args)
{
    if (auto* dragging = dynamic_cast<States::GridDraggingState*>(CurrentState())) {
        dragging->ReloadState(args);
    }
}

States::GridState* GridStateController::CurrentGridState() const { return dynamic_cast<States::GridState*>(CurrentState()); }

} // namespace PVA::Core::Controllers
