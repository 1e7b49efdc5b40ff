/*
 * Turns a move request into an immediate placement or a queued job that reads, writes and aims
 * through three closures. Both ways take the destination from
 * GridHelper::GetControlPositionRelativeParent and set z to 0. Jobs are queued under the control's
 * uid, so moves of one control run one after another.
 */
#include "presentation/grid/GridPositionTransitionService.h"

#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "model/controls/ControlModel.h"
#include "presentation/grid/GridHelper.h"

namespace PVA::GUI {

namespace {

// The view's local position towards the control's place in its parent, read when the tween starts.
TweenJobData::Value TweenPositionDelta(const std::shared_ptr<Core::Models::ControlModel>& grid, engine::RectTransform& gridRect)
{
    // The view or the control may go while the job runs: it then moves nothing.
    const engine::ObjectHandle view(&gridRect.Owner());
    // Weak, so a waiting or running job does not keep a removed control alive.
    const std::weak_ptr<Core::Models::ControlModel> control = grid;
    TweenJobData::Value value;
    value.read = [view] {
        const engine::RectTransform* alive = view ? &view->Transform() : nullptr;
        const engine::Vector3 p = alive ? alive->LocalPosition() : engine::Vector3{};
        return engine::Vector2{p.x, p.y};
    };
    value.write = [view](engine::Vector2 p) {
        if (engine::SceneObject* alive = view.Get()) {
            alive->Transform().SetLocalPosition({p.x, p.y, 0});
        }
    };
    // Computed on call, not at the request, so a job that waited aims at the control's place as it
    // is by then. With the control gone it returns the current position, which leaves the view
    // where it is. The reader is copied in because value itself leaves this function.
    value.target = [control, read = value.read] {
        const auto alive = control.lock();
        return alive ? GridHelper::GetControlPositionRelativeParent(alive) : read();
    };
    return value;
}

} // namespace

void GridPositionTransitionService::StartTransition(const std::shared_ptr<Core::Models::ControlModel>& grid,
                                                    engine::RectTransform* gridRect, engine::RectTransform*)
{
    if (!grid || !gridRect) {
        return;
    }
    if (!Animate()) {
        const engine::Vector2 at = GridHelper::GetControlPositionRelativeParent(grid);
        gridRect->SetLocalPosition({at.x, at.y, 0});
        return;
    }
    Enqueue(grid->Uid(), std::make_unique<TweenJobData>(Scheduler(), TweenPositionDelta(grid, *gridRect)));
}

} // namespace PVA::GUI
