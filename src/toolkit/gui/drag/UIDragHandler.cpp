/*
 * Moves a view by pointer deltas or, while it is held, banks them so that Release can apply them
 * in one step. Starting or ending a drag drops the hold and the banked distance without moving the
 * view.
 */
#include "toolkit/gui/drag/UIDragHandler.h"

#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "toolkit/gui/drag/IGuiScreenHelper.h"

namespace PVA::GUI {

void UIDragHandler::Hold(engine::Vector2 snapTo)
{
    if (_hold) {
        return;
    }
    _hold = true;
    const engine::Vector3 at = Transform().LocalPosition();
    // A view at x 30 held at 20 stores 10; dragging 5 further makes 15, and Release puts it at 35.
    _accumulator = engine::Vector2{at.x, at.y} - snapTo;
    Transform().SetLocalPosition({snapTo.x, snapTo.y, 0});
}

void UIDragHandler::Release()
{
    if (!_hold) {
        return;
    }
    _hold = false;
    const engine::Vector3 at = Transform().LocalPosition();
    Transform().SetLocalPosition({at.x + _accumulator.x, at.y + _accumulator.y, at.z});
    _accumulator = {};
}

void UIDragHandler::OnBeginDrag(engine::PointerEventData& data)
{
    _hold = false;
    _accumulator = {};
    OnBeginDragAction.Invoke(data);
}

void UIDragHandler::OnDrag(engine::PointerEventData& data)
{
    const float ratio = _screenHelper ? _screenHelper->ScreenToGuiAspect().x : 1.f;
    // Pixels to GUI units: at 2 pixels per unit, 10 pixels become 5. The horizontal ratio serves
    // both axes.
    const engine::Vector2 d = data.delta * (1.f / ratio);
    if (_hold) {
        _accumulator += d;
    } else {
        const engine::Vector3 at = Transform().LocalPosition();
        Transform().SetLocalPosition({at.x + d.x, at.y + d.y, at.z});
        if (_screenHelper) {
            _screenHelper->NormalizeGuiContent(Transform(), {0, 0});
        }
    }
    // Reported during a hold too, when the view itself has not moved.
    OnDragAction.Invoke(d);
}

void UIDragHandler::OnEndDrag(engine::PointerEventData& data)
{
    _hold = false;
    _accumulator = {};
    OnEndDragAction.Invoke(data);
}

} // namespace PVA::GUI
