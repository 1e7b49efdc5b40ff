/*
 * Decides, for a dragged control, which control lies under the finger and whether the drag moves
 * it there. TrySetGridDropOptions runs the whole step: it clears the old drop target, searches the
 * widget's tree by geometry, asks the interruption rules, then re-parents through a published
 * command and marks the new target. The grid dragging state is reloaded only after a re-parent.
 */
#include "editor/services/GridFacadeHelper.h"

#include "editor/commands/ChangeControlParentCommand.h"
#include "editor/controllers/GridController.h"
#include "editor/services/ControlInputManager.h"
#include "editor/states/GridDraggingStateArgs.h"
#include "editor/states/GridStateController.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "network/ToastExtensions.h"
#include "presentation/grid/GridHelper.h"

namespace PVA::Core::Services {

using Anchor = GUI::GridHelper::GridPositionAnchor;

GridFacadeHelper::GridFacadeHelper(GUI::GridHelper& geometry, Controllers::GridController& grid,
                                   Controllers::GridStateController& gridStates, ControlInputManager& input)
    : geometry_(geometry), grid_(grid), gridStates_(gridStates), input_(input)
{
}

GridFacadeHelper::ParentChange GridFacadeHelper::TrySetGridDropOptions(const ControlPtr& control, std::optional<engine::Vector2> takenFrom)
{
    // Cleared before anything is decided, so a refused drop leaves no drop target behind.
    input_.DeselectDropTargetControl();
    const ControlPtr gridUnder = GetGridUnderFinger(control);
    ControlDropInterruptionType type{};
    if (!interruption_.IsNeedToInterrupt(control, gridUnder, type)) {
        ParentChange change;
        // Passing the interruption rules is not enough to re-parent. If the grid controller
        // declines, the control under the finger still becomes the drop target below, and the
        // returned change is null.
        if (grid_.GridCanBeParent(gridUnder, control)) {
            change = ChangeControlParent(control, gridUnder, takenFrom);
            gridStates_.ReloadDraggingState(States::GridDraggingStateArgs{control, true, nullptr});
        }
        input_.SelectDropTargetControl(gridUnder ? gridUnder->Facade() : nullptr);
        return change;
    }
    // The locked case alone is reported to the user; the other refusals are silent.
    if (type == ControlDropInterruptionType::UnderControlLocked) {
        Network::ToastExtensions::NotifyControlBlockedToAddNewControl();
    }
    return nullptr;
}

// The command is returned after it has been published, so the caller shares the same object that
// the event's receivers were given.
GridFacadeHelper::ParentChange GridFacadeHelper::ChangeControlParent(const ControlPtr& control, const ControlPtr& newParent,
                                                                     std::optional<engine::Vector2> takenFrom)
{
    auto change = std::make_shared<Commands::ChangeControlParentCommand>(control, newParent, takenFrom);
    Signals::ExecuteCommandEvent::Invoke(Signals::ExecuteCommandEventSignalData{change});
    return change;
}

// Edges count as inside. With corners (10, 50) and (30, 20) a finger at (10, 20) is a hit and one
// at (9, 20) is not. The last test rejects an area without width, which a finger exactly on its x
// would otherwise hit.
bool GridFacadeHelper::ContainsFinger(const ControlPtr& candidate) const
{
    const engine::Vector2 finger = geometry_.GetInputGuiPosition();
    const engine::Vector2 upperLeft = geometry_.GetGridCenterPositionRelativeToViewport(candidate, Anchor::UpperLeft);
    const engine::Vector2 lowerRight = geometry_.GetGridCenterPositionRelativeToViewport(candidate, Anchor::LowerRight);
    // GUI y grows upwards: the upper edge has the larger y.
    return finger.x >= upperLeft.x && finger.x <= lowerRight.x && finger.y <= upperLeft.y && finger.y >= lowerRight.y &&
           upperLeft.x < lowerRight.x;
}

GridFacadeHelper::ControlPtr GridFacadeHelper::GetGridUnderFinger(const ControlPtr& control) const
{
    if (!control) {
        return nullptr;
    }
    // Climbs to the topmost ancestor so the search covers the whole tree, not just the branch the
    // control came from.
    ControlPtr root = control;
    while (auto up = root->ParentControl()) {
        root = std::move(up);
    }
    ControlPtr found;
    int foundDepth = -1;
    const auto visit = [&](const auto& self, const ControlPtr& candidate, int depth) -> void {
        if (candidate == control) {
            return; // neither the dragged control nor anything inside it
        }
        const auto& facade = candidate->Facade();
        // The depth test is strict, so of two matches at equal depth the first one visited stays.
        // It also comes before the geometry, which is therefore not computed for candidates that
        // could not win.
        if (facade && facade->IsViewVisible() && candidate->CanHaveChildren() && depth > foundDepth && ContainsFinger(candidate)) {
            const auto cloneable = candidate->GetSelfOrParentCloneable();
            const auto cloneableParent = cloneable ? cloneable->ParentControl() : nullptr;
            // A candidate in a cloneable that has a parent also needs the finger inside that
            // parent, so the part of a clone reaching beyond its parent is no target.
            if (!cloneable || !cloneableParent || ContainsFinger(cloneableParent)) {
                found = candidate;
                foundDepth = depth;
            }
        }
        // Children are visited even when their parent failed the tests, so a control can be found
        // inside one that the finger misses.
        for (const auto& child : candidate->Children()) {
            self(self, child, depth + 1);
        }
    };
    // A lambda cannot name itself, so it is handed to itself for the recursion. The root has depth
    // 0, which beats the initial -1.
    visit(visit, root, 0);
    return found;
}

} // namespace PVA::Core::Services
