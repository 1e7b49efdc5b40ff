/*
 * Turns pointer drags on a handle into signals and manages what the dragged row needs meanwhile. A
 * drag starts by telling the listeners and then giving the target a temporary canvas and
 * raycaster. Moves are only passed on, and the end of the drag tells the listeners, removes what
 * was added and slides the target to its default position. That position may be swapped with
 * another handle's during the drag, so the slide can end in a different slot from the one it
 * started in.
 */
#include "panels/framework/ContextMenuItemDragHandle.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelDragUnits.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {

void ContextMenuItemDragHandle::RemapReferences(const engine::CloneMap& map)
{
    _target = engine::ObjectHandle(map.Map(_target.Get()));
    // A copy starts without the original's drag.
    isDragging_ = false;
    canvas_.Reset();
    graphicRaycaster_.Reset();
    // Only let go, not killed: the copied pointer refers to the original's slide, which has to
    // keep running.
    positionTweener_.reset();
}

void ContextMenuItemDragHandle::OnDestroy()
{
    // The slide is stopped here so that it does not go on moving the target after its handle is
    // gone.
    if (positionTweener_) {
        positionTweener_->Kill(false);
        positionTweener_.reset();
    }
}

engine::RectTransform* ContextMenuItemDragHandle::TransformTarget() const
{
    auto* target = _target.Get();
    return target != nullptr ? &target->Transform() : &Owner().Transform();
}

void ContextMenuItemDragHandle::OnBeginDrag(engine::PointerEventData& data)
{
    isDragging_ = true;
    OnBeginDragAction.Invoke(data);
    auto& target = TransformTarget()->Owner();
    // A target that has a canvas of its own keeps it; only what was added here goes at the end.
    if (target.GetComponent<engine::Canvas>() == nullptr) {
        auto& canvas = target.AddComponent<engine::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingLayerName(DraggedSortingLayer);
        canvas.SetSortingOrder(DraggedSortingOrder);
        // Kept as the record of what this drag added. With a canvas already on the target both
        // handles stay empty, and DropOverlay destroys nothing.
        canvas_ = canvas;
        auto& raycaster = target.AddComponent<engine::GraphicRaycaster>();
        raycaster.SetBlocking(engine::GraphicRaycaster::BlockingObjects::TwoD);
        graphicRaycaster_ = raycaster;
    }
}

void ContextMenuItemDragHandle::OnDrag(engine::PointerEventData& data) { OnDragAction.Invoke(data, PanelDragUnits::ToGui(data.delta)); }

void ContextMenuItemDragHandle::OnEndDrag(engine::PointerEventData& data)
{
    isDragging_ = false;
    // The listeners run before the slide starts, so one that moves the row on every frame can stop
    // first and one that changes the default position is still in time.
    OnEndDragAction.Invoke(data);
    DropOverlay();
    ResetToDefaultPosition();
}

void ContextMenuItemDragHandle::DropOverlay()
{
    // The raycaster first: it needs the canvas it sits under.
    if (auto* raycaster = graphicRaycaster_.Get()) {
        GetScene().Destroy(*raycaster);
    }
    if (auto* canvas = canvas_.Get()) {
        GetScene().Destroy(*canvas);
    }
    graphicRaycaster_.Reset();
    canvas_.Reset();
}

void ContextMenuItemDragHandle::ResetToDefaultPosition()
{
    // The old slide is ended before a new one starts, otherwise two would pull the same target at
    // once.
    if (positionTweener_) {
        positionTweener_->Kill(false);
        positionTweener_.reset();
    }
    auto& target = *TransformTarget();
    // Without a tween manager the target jumps to its slot at once and no slide is kept.
    if (!TweenHandlerStaticFactory::HasTweenManager()) {
        target.SetAnchoredPosition(defaultPosition_);
        return;
    }
    positionTweener_ = TweenHandlerStaticFactory::TweenMoveAnchored2D(target, defaultPosition_, static_cast<float>(ReturnSeconds), TweenerPlayStyle::Once);
}

void ContextMenuItemDragHandle::ClearSubscriptions()
{
    OnBeginDragAction.Clear();
    OnDragAction.Clear();
    OnEndDragAction.Clear();
}

} // namespace PVA::GUI
