/*
 * Turns finger movement into single-cell steps for moving or resizing a control. Starting a
 * session stores the control, scale, step length and callback, then registers a per-update check.
 * Each update compares the finger with a reference point on the control, read afresh, and reports
 * a direction once the gap reaches a full step. The callback is expected to change the control,
 * which brings the reference closer to the finger.
 */
#include "presentation/grid/GridDraggHelper.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "model/controls/ControlModel.h"
#include "presentation/grid/ScreenHelper.h"

#include <cmath>

namespace PVA::GUI {
namespace {

// Whole steps between the finger and the reference point, towards the finger.
float Steps(float finger, float reference, float step)
{
    // Flooring the distance on each side keeps small gaps at zero. With step 20 and reference 100,
    // a finger at 150 gives 2, at 50 gives -2, and at 90 gives 0, where a plain floor would give
    // -1.
    return finger > reference ? std::floor((finger - reference) / step) : -std::floor((reference - finger) / step);
}

float Sign(float value) { return value > 0 ? 1.0F : (value < 0 ? -1.0F : 0.0F); }

} // namespace

GridDraggHelper::GridDraggHelper(GridHelper& grid, engine::Scheduler& scheduler, ScreenHelper& screen, engine::Scene& scene)
    : grid_(grid), scheduler_(scheduler), screen_(screen), scene_(scene)
{
}

float GridDraggHelper::EditorScale() const
{
    const engine::SceneObject* view = screen_.EditorView();
    return view ? view->Transform().LocalScale().x : 1.0F;
}

float GridDraggHelper::StepOf(const GridHelper::ControlPtr& grid) const
{
    const auto parent = grid->ParentControl();
    // Slightly more than half a cell: cell 60 at scale 1 gives 31. After a one-cell move the
    // finger is 29 behind the reference, less than a step, so the control does not jump back.
    return parent ? scale_ * (parent->CellSize().Value() / 2 + 1) : 0.0F;
}

engine::Vector2 GridDraggHelper::GetInputGuiPos() const
{
    const auto& touches = scene_.Touches();
    const engine::Vector2 screenPos = touches.empty() ? engine::Vector2{} : touches.front().position;
    const engine::SceneObject* view = screen_.EditorView();
    // Subtracting the editor view's position puts the finger in the same frame as the control's
    // point, which is relative to that view.
    return screen_.ScreenPosToGui(screenPos) - (view ? view->Transform().AnchoredPosition() : engine::Vector2{});
}

engine::Vector2 GridDraggHelper::GetGridDraggingPoint() const
{
    // A move is measured from the control's center, whatever direction was passed in.
    const auto anchor = mode_ == Mode::Resize ? resizeDirection_ : GridHelper::GridPositionAnchor::Center;
    return grid_.GetGridCenterPositionRelativeToViewport(control_, anchor) * scale_;
}

void GridDraggHelper::Start(const GridHelper::ControlPtr& grid, Mode mode, GridHelper::GridPositionAnchor direction,
                            StepCallback callback)
{
    if (!grid) {
        return;
    }
    control_ = grid;
    mode_ = mode;
    resizeDirection_ = direction;
    // The scale is read once per session and must be set before StepOf and GetGridDraggingPoint,
    // which both use it.
    scale_ = EditorScale();
    step_ = StepOf(grid);
    onInputMove_ = std::move(callback);
    // A move remembers where the finger held the control; a resize follows the handle's corner itself.
    offsetFromGridToPointer_ = mode == Mode::Dragging ? GetInputGuiPos() - GetGridDraggingPoint() : engine::Vector2{};
    task_ = scheduler_.OnUpdate([this] { OnUpdate(); });
}

void GridDraggHelper::StartMonitoringMovement(const GridHelper::ControlPtr& grid, StepCallback callback)
{
    Start(grid, Mode::Dragging, GridHelper::GridPositionAnchor::LowerRight, std::move(callback));
}

void GridDraggHelper::StartMonitoringResizing(const GridHelper::ControlPtr& grid, GridHelper::GridPositionAnchor direction,
                                              StepCallback callback)
{
    // A resize without a parent is refused outright, whereas a move without one starts but stays
    // silent because its step is 0.
    if (grid && grid->ParentControl()) {
        Start(grid, Mode::Resize, direction, std::move(callback));
    }
}

void GridDraggHelper::OnUpdate()
{
    // Without a parent there is no cell to step by: nothing is reported.
    if (!control_ || !onInputMove_ || step_ <= 0) {
        return;
    }
    // The stored offset makes the reference equal to the finger position at the start of a move,
    // so picking up a control off-center causes no step.
    const engine::Vector2 reference = GetGridDraggingPoint() + offsetFromGridToPointer_;
    const engine::Vector2 current = GetInputGuiPos();
    const float dx = Steps(current.x, reference.x, step_);
    // GUI y grows upwards while rows grow downwards.
    const float dy = -Steps(current.y, reference.y, step_);
    // Both values are whole numbers, so this only filters out the case where neither axis has a
    // full step.
    if (dx * dx + dy * dy < 1e-10F) {
        return;
    }
    // The callback may dispose this tracker; keep it alive for the call.
    const StepCallback callback = onInputMove_;
    // Only the direction is passed on: 3 steps right and 1 up become (1, -1), and any remaining
    // distance is left to later updates. No member is touched after this call.
    callback({Sign(dx), Sign(dy)});
}

void GridDraggHelper::Dispose()
{
    // Replacing the subscription ends the updates; the helper can be started again afterwards.
    task_ = engine::Subscription{};
    onInputMove_ = nullptr;
    control_.reset();
}

} // namespace PVA::GUI
