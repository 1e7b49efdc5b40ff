/*
 * Keeps one record per pointer id and turns input positions into handler calls. Press, move,
 * release and scroll raycast for the topmost object under the point. Press picks the press, click
 * and drag targets, move works against them, and ending a press runs through EndPress before the
 * record is erased. The selection and the multi-click counter are shared by all pointers. Objects
 * are remembered as handles and tested for life, since a handler may destroy them between events.
 */
#include "engine/scene/EventSystem.h"

#include "engine/scene/EventHandlers.h"
#include "engine/scene/ExecuteEvents.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

// Walks depth first, parents before children, and leaves out the whole subtree of an inactive or
// offstage object.
void CollectRaycasters(SceneObject& o, std::vector<GraphicRaycaster*>& out)
{
    if (!o.ActiveInHierarchy() || o.IsOffstage()) {
        return;
    }
    for (int i = 0; i < o.ComponentCount(); ++i) {
        Component& c = o.GetComponentAt(i);
        if ((c.Roles() & RoleRaycaster) && c.IsActiveAndEnabled()) {
            out.push_back(static_cast<GraphicRaycaster*>(&c));
        }
    }
    for (int i = 0; i < o.ChildCount(); ++i) {
        CollectRaycasters(o.GetChild(i), out);
    }
}

// Nearest object on both parent chains, which may be a or b itself; nullptr when either is null or
// they share no ancestor.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b)
{
    if (!a || !b) {
        return nullptr;
    }
    for (SceneObject* x = a; x; x = x->Parent()) {
        for (SceneObject* y = b; y; y = y->Parent()) {
            if (x == y) {
                return x;
            }
        }
    }
    return nullptr;
}

bool IsSelfOrDescendant(const SceneObject* object, const SceneObject* ancestor)
{
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

// Recent presses on the same object within this time count as one multi-click.
constexpr double kMultiClickSeconds = 0.3;

} // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const
{
    std::vector<GraphicRaycaster*> raycasters;
    for (SceneObject* root : scene_.Roots()) {
        CollectRaycasters(*root, raycasters);
    }
    std::vector<RaycastResult> hits;
    for (GraphicRaycaster* r : raycasters) {
        r->Raycast(screen, hits);
    }
    // Greater depth comes first; the sort is stable, so hits of equal depth keep the order in
    // which the raycasters added them.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    return hits;
}

void EventSystem::SetSelectedGameObject(SceneObject* object)
{
    // Setting the same object again, or nothing when nothing is selected, sends no events.
    if (selected_.Is(object) || (!object && !selected_.Alive())) {
        return;
    }
    BaseEventData data;
    SceneObject* old = selected_.Get();
    // Stored before the events go out, so a handler asking for the current selection already sees
    // the new object.
    selected_ = ObjectHandle(object);
    ExecuteEvents::Execute(old, data, &IDeselectHandler::OnDeselect);
    ExecuteEvents::Execute(object, data, &ISelectHandler::OnSelect);
}

// The result points into pointers_ and stays usable until that entry is erased by release or
// cancel; adding other ids to a std::map does not move it.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const
{
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    const PointerEventData* data = GetPointerData(pointerId);
    return data && data->pointerEnter.Alive();
}

SceneObject* EventSystem::RaycastTop(PointerEventData& data) const
{
    const auto hits = RaycastAll(data.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    return data.pointerCurrentRaycast.gameObject;
}

// Sends exit from the old object up to, but not including, the nearest ancestor shared with the
// new one, then enter from the new one up to the same point. With a panel holding A and B, going
// from A to B exits A and enters B, while the panel hears nothing.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter)
{
    // Also taken when the entered object is gone: its parent chain is lost, so the hovered list
    // tells who still needs an exit.
    if (!newEnter || !data.pointerEnter.Alive()) {
        // Innermost first: from the entered object up, then whatever else is still hovered.
        std::vector<ObjectHandle> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (SceneObject* t = data.pointerEnter.Get(); t; t = t->Parent()) {
            auto it = std::find_if(hovered.begin(), hovered.end(), [t](const ObjectHandle& h) { return h.Is(t); });
            if (it != hovered.end()) {
                hovered.erase(it);
                ExecuteEvents::Execute(t, data, &IPointerExitHandler::OnPointerExit);
            }
        }
        for (const ObjectHandle& h : hovered) {
            ExecuteEvents::Execute(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        }
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Is(newEnter)) {
        return;
    }
    // If the old object is gone there is no common ancestor, and the whole chain up to the root is
    // entered afresh.
    SceneObject* common = CommonRoot(data.pointerEnter.Get(), newEnter);
    for (SceneObject* t = data.pointerEnter.Get(); t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute(t, data, &IPointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [t](const ObjectHandle& h) { return h.Is(t) || !h.Alive(); });
    }
    data.pointerEnter = ObjectHandle(newEnter);
    for (SceneObject* t = newEnter; t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute(t, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t);
    }
}

void EventSystem::ProcessPress(int pointerId, Vector2 position)
{
    Pointer& p = pointers_[pointerId];
    PointerEventData& data = p.data;
    data.pointerId = pointerId;
    data.Reset();
    data.position = position;
    data.delta = {};
    data.scrollDelta = {};
    SceneObject* current = RaycastTop(data);

    p.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // The selection survives only if the nearest select handler from the hit upwards is the
    // selected object; a press on empty space clears it.
    if (SceneObject* selected = selected_.Get(); selected && ExecuteEvents::GetEventHandler<ISelectHandler>(current) != selected) {
        SetSelectedGameObject(nullptr);
    }
    if (!data.pointerEnter.Is(current)) {
        HandlePointerExitAndEnter(data, current);
    }
    SceneObject* newPressed = ExecuteEvents::ExecuteHierarchy(current, data, &IPointerDownHandler::OnPointerDown);
    SceneObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Without a press target EndPress sends no click, so an object that handles only clicks
    // becomes the press target itself.
    if (!newPressed) {
        newPressed = newClick;
    }
    const double now = std::chrono::duration<double>(scene_.GetScheduler().UnscaledTime()).count();
    // The gap runs from the previous press, not the first of the series: presses on one object at
    // 1.0, 1.2 and 1.4 seconds count 1, 2, 3, and one at 2.0 starts again at 1.
    if (newPressed && lastPress_.Is(newPressed) && now - lastPressTime_ < kMultiClickSeconds) {
        ++lastClickCount_;
    } else {
        lastClickCount_ = 1;
    }
    data.clickCount = lastClickCount_;
    data.clickTime = now;
    lastPressTime_ = now;
    lastPress_ = ObjectHandle(newPressed);
    data.pointerPress = ObjectHandle(newPressed);
    data.rawPointerPress = ObjectHandle(current);
    data.pointerClick = ObjectHandle(newClick);
    // Looked up apart from the press target, so a button can be pressed while a list above it
    // takes the drag.
    data.pointerDrag = ObjectHandle(ExecuteEvents::GetEventHandler<IDragHandler>(current));
    if (SceneObject* drag = data.pointerDrag.Get()) {
        ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::ProcessMove(int pointerId, Vector2 position)
{
    // Creates the record for an unknown id, so a pointer can hover without having been pressed.
    Pointer& p = pointers_[pointerId];
    PointerEventData& data = p.data;
    data.pointerId = pointerId;
    data.delta = position - data.position;
    data.position = position;
    SceneObject* current = RaycastTop(data);
    HandlePointerExitAndEnter(data, current);
    if (p.pressed) {
        ProcessDrag(data);
    }
}

void EventSystem::ProcessDrag(PointerEventData& data)
{
    if (!data.IsPointerMoving() || !data.pointerDrag.Alive()) {
        return;
    }
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Squared lengths are compared: with a threshold of 10, a shift of (6, 8) gives 36 + 64 =
        // 100 >= 100 and starts the drag.
        const bool start = !data.useDragThreshold || (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
        if (start) {
            ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    if (!data.dragging) {
        return;
    }
    data.eligibleForClick = false;
    // Clearing the handle after this early up keeps EndPress from sending a second one.
    if (data.pointerPress.Alive() && !(data.pointerPress == data.pointerDrag)) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::EndPress(Pointer& p, SceneObject* current, bool allowClick)
{
    PointerEventData& data = p.data;
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // pointerClick was fixed at the press, so sliding onto another button before the release gives
    // no click.
    const bool clicks = allowClick && data.eligibleForClick && data.pointerPress.Alive() && data.pointerClick.Is(clickHandler) &&
                        IsSelfOrDescendant(clickHandler, data.pointerPress.Get());
    // A button inside a pressable row takes the tap; the row hears its release as no tap, so a
    // tap on the button does not also act on the row.
    if (clicks && !data.pointerPress.Is(clickHandler)) {
        data.eligibleForClick = false;
    }
    ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    if (clicks) {
        ExecuteEvents::Execute(clickHandler, data, &IPointerClickHandler::OnPointerClick);
    } else if (allowClick && data.pointerDrag.Alive() && data.dragging) {
        // pointerDrag is still set here, so the drop target can tell what was dropped; it is
        // cleared only after end-drag.
        ExecuteEvents::ExecuteHierarchy(current, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    if (data.pointerDrag.Alive() && data.dragging) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag.Reset();
    HandlePointerExitAndEnter(data, nullptr);
    p.pressed = false;
}

void EventSystem::ProcessRelease(int pointerId, Vector2 position)
{
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.pressed) {
        return;
    }
    // A release at a new position counts as a move first, so a jump past the threshold becomes a
    // drag, not a click, if there is a drag handler.
    if (!(position == it->second.data.position)) {
        ProcessMove(pointerId, position);
    }
    Pointer& p = it->second;
    p.data.delta = {};
    SceneObject* current = RaycastTop(p.data);
    EndPress(p, current, true);
    pointers_.erase(pointerId);
}

void EventSystem::ProcessCancel(int pointerId)
{
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        return;
    }
    if (it->second.pressed) {
        // The press target still gets its up and a running drag its end, but neither click nor
        // drop is sent.
        EndPress(it->second, nullptr, false);
    } else {
        HandlePointerExitAndEnter(it->second.data, nullptr);
    }
    pointers_.erase(pointerId);
}

void EventSystem::ProcessScroll(Vector2 position, Vector2 delta)
{
    // Temporary event data: scrolling leaves the hover and press state of the pointers alone.
    PointerEventData data;
    data.position = position;
    data.scrollDelta = delta;
    SceneObject* current = RaycastTop(data);
    ExecuteEvents::ExecuteHierarchy(current, data, &IScrollHandler::OnScroll);
}

} // namespace engine
