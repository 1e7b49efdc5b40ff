/*
 * Sets a view's size at once or queues a job for it under the control's uid. The immediate path
 * calls the callback itself, while the animated one hands it to the job.
 */
#include "presentation/grid/GridSizeTransitionService.h"

#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "model/controls/ControlModel.h"

namespace PVA::GUI {

namespace {

// The view's size towards `newSize`.
TweenJobData::Value TweenSizeDelta(engine::RectTransform& gridRect, engine::Vector2 newSize)
{
    // The view may go while the job runs: it then sizes nothing, and the callback still comes.
    const engine::ObjectHandle view(&gridRect.Owner());
    TweenJobData::Value value;
    value.read = [view] {
        const engine::RectTransform* alive = view ? &view->Transform() : nullptr;
        return alive ? alive->SizeDelta() : engine::Vector2{};
    };
    value.write = [view](engine::Vector2 size) {
        if (engine::SceneObject* alive = view.Get()) {
            alive->Transform().SetSizeDelta(size);
        }
    };
    // Fixed at the request: a job that waited still goes to the size it was given, whatever the
    // control's model says by then.
    value.target = [newSize] { return newSize; };
    return value;
}

} // namespace

void GridSizeTransitionService::StartTransition(const std::shared_ptr<Core::Models::ControlModel>& grid, engine::RectTransform* gridRect,
                                                engine::Vector2 newSize, std::function<void()> onSizeChanged)
{
    // Without a control or a view nothing is sized and the callback is not called.
    if (!grid || !gridRect) {
        return;
    }
    if (!Animate()) {
        gridRect->SetSizeDelta(newSize);
        // The size is already set here, so the callback can read it from the view. Calling an
        // empty std::function would throw, hence the test.
        if (onSizeChanged) {
            onSizeChanged();
        }
        return;
    }
    Enqueue(grid->Uid(), std::make_unique<TweenJobData>(Scheduler(), TweenSizeDelta(*gridRect, newSize), std::move(onSizeChanged)));
}

} // namespace PVA::GUI
