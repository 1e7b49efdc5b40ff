/*
 * Runs one resize gesture on a control, from the handle being taken to the finger being lifted.
 * OnStateEnter keeps the starting size and position and starts the tracker, whose steps
 * TryResizeGrid applies to the control straight away. OnUpdate watches for the lifted finger and
 * asks the machine for the Default state. OnStateExit stops the tracker and sends a single command
 * that holds both the start and the end of the gesture, then tells the subscribers.
 */
#include "editor/states/GridResizeState.h"

#include "editor/commands/SetControlOuterSizeCommand.h"
#include "editor/controllers/GridController.h"
#include "editor/states/GridResizeStateArgs.h"
#include "editor/states/GridStateController.h"
#include "foundation/text/InputUtils.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/events/ExecuteCommandEvent.h"
#include "network/ToastExtensions.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace PVA::Core::States {
namespace {

using Anchor = GUI::GridHelper::GridPositionAnchor;
using Event = engine::SubscriberList<const std::shared_ptr<Models::ControlModel>&>;

// Built on first use and shared by all instances, so a handler can subscribe before any resize
// state exists.
Event& StartResize()
{
    static Event event;
    return event;
}

Event& EndResize()
{
    static Event event;
    return event;
}

bool Any(Anchor anchor, std::initializer_list<Anchor> set) { return std::find(set.begin(), set.end(), anchor) != set.end(); }

} // namespace

GridResizeState::GridResizeState(Controllers::GridController& grid, GUI::IGridDraggHelper::Factory& trackers,
                                 Controllers::GridStateController& machine, engine::Scene& scene)
    : GridState(GridStateType::Resize), grid_(grid), tracker_(trackers.Create()), machine_(machine), scene_(scene)
{
}

GridResizeState::~GridResizeState() = default;

engine::Subscription GridResizeState::SubscribeToStartResize(Handler handler) { return StartResize().Add(std::move(handler)); }
engine::Subscription GridResizeState::SubscribeToEndResize(Handler handler) { return EndResize().Add(std::move(handler)); }

void GridResizeState::OnStateEnter(const std::any& args)
{
    // The pointer form of any_cast gives null for a wrong or empty argument instead of throwing,
    // and the state then starts no tracking.
    const auto* resizeArgs = std::any_cast<GridResizeStateArgs>(&args);
    if (!resizeArgs || !resizeArgs->grid) {
        return;
    }
    control_ = resizeArgs->grid;
    resizeDirection_ = resizeArgs->direction;
    // Read before the tracker starts, because its steps change the control itself and the old
    // values could not be recovered on exit.
    initialSize_ = control_->OuterSize().Value();
    initialPosition_ = control_->Position().Value();
    tracker_->StartMonitoringResizing(control_, resizeDirection_, [this](engine::Vector2 delta) { TryResizeGrid(delta); });
    StartResize().Notify(control_);
}

// Applies one tracker step. The edge or corner opposite the handle stays put: UpperLeft with delta
// (1, 1) turns a 4 by 5 control at (2, 3) into 3 by 4 at (3, 4), and its far corner remains (6,
// 8).
void GridResizeState::TryResizeGrid(engine::Vector2 delta)
{
    const auto parent = control_->ParentControl();
    if (parent && Models::ControlModelExtensions::IsLocked(parent)) {
        // A locked parent is reported to the user, whereas a control that cannot be resized
        // ignores the step silently.
        Network::ToastExtensions::NotifyControlBlockedResize();
        return;
    }
    if (!control_->CanBeResized()) {
        return;
    }
    const Models::GSize size = control_->OuterSize().Value();
    const engine::Vector2 pos = control_->Position().Value();
    float dx = delta.x;
    float dy = delta.y;
    const Anchor a = resizeDirection_;
    // A 1-cell axis does not shrink further; the lower-right handle leaves that to the size validation.
    const bool shrinksX = (Any(a, {Anchor::UpperLeft, Anchor::LowerLeft, Anchor::MiddleLeft}) && dx > 0) ||
                          (Any(a, {Anchor::UpperRight, Anchor::MiddleRight}) && dx < 0);
    // y grows downwards, so a positive dy shrinks from an upper handle and a negative one from a
    // lower handle.
    const bool shrinksY = (Any(a, {Anchor::UpperLeft, Anchor::UpperCenter, Anchor::UpperRight}) && dy > 0) ||
                          (Any(a, {Anchor::LowerLeft, Anchor::LowerCenter}) && dy < 0);
    // Without this a left handle on a 1-cell control would ask for width 0 and an origin one cell
    // further right. Each axis is cleared on its own, so a corner handle can still change the
    // other one.
    if (shrinksX && size.width <= 1) {
        dx = 0;
    }
    if (shrinksY && size.height <= 1) {
        dy = 0;
    }
    const auto sizeOnly = [&](Models::GSize next) { grid_.TryChangeGridOuterSize(control_, next, nullptr, false); };
    const auto moveAndSize = [&](Models::GSize next, engine::Vector2 at) { grid_.TryChangeGridPositionAndOuterSize(control_, next, at); };
    switch (a) {
    case Anchor::UpperLeft:
        moveAndSize({size.width - dx, size.height - dy}, {pos.x + dx, pos.y + dy});
        break;
    case Anchor::UpperCenter:
        // dy may be zero because the finger only moved sideways or because the check above cleared
        // it; the grid is then not asked at all.
        if (dy != 0) {
            moveAndSize({size.width, size.height - dy}, {pos.x, pos.y + dy});
        }
        break;
    case Anchor::UpperRight:
        // With dy at zero the top edge stays where it is, so the origin is kept and a change of
        // size is enough.
        if (dy == 0) {
            sizeOnly({size.width + dx, size.height});
        } else {
            moveAndSize({size.width + dx, size.height - dy}, {pos.x, pos.y + dy});
        }
        break;
    case Anchor::LowerLeft:
        // The mirror case: with dx at zero the left edge, and so the origin, does not move.
        if (dx == 0) {
            sizeOnly({size.width, size.height + dy});
        } else {
            moveAndSize({size.width - dx, size.height + dy}, {pos.x + dx, pos.y});
        }
        break;
    case Anchor::LowerCenter:
        if (dy != 0) {
            sizeOnly({size.width, size.height + dy});
        }
        break;
    case Anchor::LowerRight:
        sizeOnly({size.width + dx, size.height + dy});
        break;
    case Anchor::MiddleLeft:
        if (dx != 0) {
            moveAndSize({size.width - dx, size.height}, {pos.x + dx, pos.y});
        }
        break;
    case Anchor::MiddleRight:
        if (dx != 0) {
            sizeOnly({size.width + dx, size.height});
        }
        break;
    default:
        break;
    }
}

void GridResizeState::OnUpdate()
{
    // The end of the gesture is polled from the scene's touches, not reported by the tracker.
    if (!Utils::InputUtils::IsFingerDown(scene_)) {
        machine_.SetState(GridStateType::Default);
    }
}

void GridResizeState::OnStateExit()
{
    // Comes before the check for a control, so the tracker is stopped in either case, and before
    // the final size is read, so no step can follow it.
    tracker_->Dispose();
    if (!control_) {
        return;
    }
    // A top or left handle moves the origin as well; then the command holds both positions.
    const engine::Vector2 position = control_->Position().Value();
    // Compares where the control ended, not which handle was used, so a left handle dragged out
    // and back counts as not moved. Both calls make the same comparison: either both places carry
    // a position or neither does. Widening from the right at (1, 1) stores sizes only; one cell
    // out to the left stores (0, 1) and (1, 1) as well.
    const auto place = [&](Models::GSize size, engine::Vector2 at) {
        return Commands::ControlPlace{size, position == initialPosition_ ? std::nullopt : std::optional(at)};
    };
    Signals::ExecuteCommandEvent::Invoke(Signals::ExecuteCommandEventSignalData{std::make_shared<Commands::SetControlOuterSizeCommand>(
        control_, place(control_->OuterSize().Value(), position), place(initialSize_, initialPosition_))});
    // Sent after the command, so subscribers hear of the end once the command has been handed
    // over.
    EndResize().Notify(control_);
}

} // namespace PVA::Core::States
