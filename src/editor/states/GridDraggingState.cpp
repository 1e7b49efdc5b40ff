#include "editor/states/GridDraggingState.h"

#include "editor/commands/ChangeControlParentCommand.h"
#include "editor/commands/CreateControlCommand.h"
#include "editor/commands/SetControlPositionCommand.h"
#include "editor/controllers/GridController.h"
#include "editor/services/ControlInputManager.h"
#include "editor/services/GridFacadeHelper.h"
#include "editor/states/GridStateController.h"
#include "foundation/text/InputUtils.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/events/ExecuteCommandEvent.h"
#include "network/ToastExtensions.h"

namespace PVA::Core::States {
namespace {

using Event = engine::SubscriberList<const std::shared_ptr<Models::ControlModel>&>;

Event& StartMove()
{
    static Event event;
    return event;
}

Event& EndMove()
{
    static Event event;
    return event;
}

} // namespace

GridDraggingState::GridDraggingState(Controllers::GridController& grid, GUI::IGridDraggHelper::Factory& trackers,
                                     Services::GridFacadeHelper& drop, Controllers::GridStateController& machine,
                                     Services::ControlInputManager& input, engine::Scene& scene)
    : GridState(GridStateType::Dragging), grid_(grid), tracker_(trackers.Create()), drop_(drop), machine_(machine), input_(input),
      scene_(scene)
{
}

GridDraggingState::~GridDraggingState() = default;

engine::Subscription GridDraggingState::SubscribeToStartMoving(Handler handler) { return StartMove().Add(std::move(handler)); }
engine::Subscription GridDraggingState::SubscribeToEndMoving(Handler handler) { return EndMove().Add(std::move(handler)); }

void GridDraggingState::OnStateEnter(const std::any& args)
{
    bool placeUnderFinger = false;
    madeBy_.reset();
    if (const auto* dragArgs = std::any_cast<GridDraggingStateArgs>(&args)) {
        control_ = dragArgs->Control;
        gridMoved_ = true;
        placeUnderFinger = dragArgs->SetPositionToUserInput;
        madeBy_ = dragArgs->MadeBy;
        pickedUp_ = false;
    } else if (const auto* control = std::any_cast<ControlPtr>(&args)) {
        control_ = *control;
        gridMoved_ = false;
        pickedUp_ = true;
    }
    parentChange_.reset();
    if (!control_) {
        return;
    }
    Begin(placeUnderFinger);
    StartMove().Notify(control_);
}

void GridDraggingState::Begin(bool placeUnderFinger)
{
    lastValidGridPos_ = control_->Position().Value();
    wasDirty_ = control_->IsDirty();
    if (placeUnderFinger) {
        grid_.SetControlPositionToUserInput(control_, false, false);
    }
    initialGridPos_ = control_->Position().Value();
    tracker_->StartMonitoringMovement(control_, [this](engine::Vector2 delta) { TryMoveControl(delta); });
    input_.SetLastDraggedControl(control_->Facade());
}

void GridDraggingState::ReloadState(const GridDraggingStateArgs& args)
{
    tracker_->Dispose();
    control_ = args.Control;
    gridMoved_ = true;
    pickedUp_ = false;
    if (control_) {
        Begin(args.SetPositionToUserInput);
    }
}

void GridDraggingState::TryMoveControl(engine::Vector2 delta)
{
    const auto parent = control_->ParentControl();
    if (parent && Models::ControlModelExtensions::IsLocked(parent)) {
        Network::ToastExtensions::NotifyControlBlockedMove();
        return;
    }
    if (!control_->CanBeMoved()) {
        return;
    }
    gridMoved_ = true;
    const engine::Vector2 p = grid_.GetGridPositionInsideParentBounds(control_, control_->Position().Value() + delta);
    if (grid_.IsValidGridPosition(control_, p)) {
        lastValidGridPos_ = p;
    }
    control_->Move(p);
    // The drop step may re-parent and so reload this state: only the change it made is kept.
    const auto control = control_;
    const engine::Vector2 takenFrom = initialGridPos_;
    if (auto change = drop_.TrySetGridDropOptions(control, takenFrom)) {
        parentChange_ = std::move(change);
    }
}

void GridDraggingState::OnUpdate()
{
    if (!Utils::InputUtils::IsFingerDown(scene_)) {
        machine_.SetState(GridStateType::Default);
    }
}

void GridDraggingState::OnStateExit()
{
    tracker_->Dispose();
    if (!control_) {
        return;
    }
    if (parentChange_) {
        // One undo for a drop: the re-parent returns the control to where the drag took it from,
        // and its redo to where the drag ended.
        control_->Move(lastValidGridPos_);
        parentChange_->SetFinalPosition(lastValidGridPos_);
        parentChange_.reset();
    } else if (madeBy_) {
        // A control made from a preset and dropped over a sibling snaps back to its last free
        // place, as a moved one does, before its creation keeps the state it ends in.
        control_->Move(lastValidGridPos_);
        madeBy_->KeepCurrentState();
    } else if (gridMoved_ && pickedUp_ && lastValidGridPos_ == initialGridPos_) {
        // A control picked up where it lay that found no free place snaps back: nothing changed,
        // so nothing goes onto the undo stack, where it would light Undo for a step that does nothing.
        // A drag that placed a control (from a preset, or after a re-parent) is still a step.
        // The moves on the way marked the control changed; back where it was, it is as clean as
        // it was before, so leaving the editor offers no save for it.
        control_->Move(initialGridPos_);
        if (!wasDirty_) {
            control_->SetDirty(false);
        }
    } else if (gridMoved_) {
        Signals::ExecuteCommandEvent::Invoke(Signals::ExecuteCommandEventSignalData{
            std::make_shared<Commands::SetControlPositionCommand>(control_, lastValidGridPos_, initialGridPos_)});
    }
    EndMove().Notify(control_);
}

} // namespace PVA::Core::States
