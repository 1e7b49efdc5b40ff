/*
 * Reorders the rows of a list while one is dragged. A handle's begin signal starts a job that runs
 * on each update: it scrolls near the edges, puts the row at the finger and swaps it with a
 * neighbour once it is far enough from its slot. A swap exchanges the list entries and the default
 * positions and then tells the listeners, so the handle's own slide at the end goes to the new
 * slot. Ending the drag, removing the dragged row, clearing the list or disabling it stops the
 * job.
 */
#include "panels/framework/PanelDraggableListItemGroup.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "panels/framework/ContextMenuItemDragHandle.h"
#include "panels/framework/PanelDragUnits.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include <algorithm>

namespace PVA::GUI {

// The viewport needs no mapping: a copy starts unwoken and finds its own parent in Wake.
void PanelDraggableListItemGroup::RemapReferences(const engine::CloneMap& map) { _scroll = map.MapComponent(_scroll.Get()); }

void PanelDraggableListItemGroup::Wake()
{
    // Runs once, from Awake or from the first AddItem, whichever comes first. Without the flag, a
    // later Awake would clear the rows added before it.
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    parentRect_ = engine::ObjectHandle(Owner().Parent());
    items_.clear();
}

void PanelDraggableListItemGroup::AddItem(ContextMenuItemDragHandle& handle)
{
    Wake();
    Entry entry;
    entry.handle = handle;
    // The row is captured as a handle and looked up when the signal fires, so a row that no longer
    // exists is skipped.
    entry.begin = handle.OnBeginDragAction.Subscribe([this, target = engine::Handle<ContextMenuItemDragHandle>(handle)](engine::PointerEventData&) {
        if (auto* dragged = target.Get()) {
            ViewOnBeginDragAction(*dragged);
        }
    });
    // Nothing happens on single drag events, as FollowFinger moves the row from the touch position
    // on every update.
    entry.drag = handle.OnDragAction.Subscribe([](engine::PointerEventData&, engine::Vector2) {});
    entry.end = handle.OnEndDragAction.Subscribe([this](engine::PointerEventData&) { ViewOnEndDragAction(); });
    items_.push_back(std::move(entry));
}

void PanelDraggableListItemGroup::AddItems(const std::vector<ContextMenuItemDragHandle*>& handles)
{
    for (auto* handle : handles) {
        if (handle != nullptr) {
            AddItem(*handle);
        }
    }
}

void PanelDraggableListItemGroup::RemoveItem(ContextMenuItemDragHandle& handle)
{
    // This drops all listeners of the handle's three signals, including those added by other code.
    handle.ClearSubscriptions();
    if (draggedItem_.Is(&handle)) {
        StopDrag();
    }
    std::erase_if(items_, [&handle](const Entry& entry) { return entry.handle.Is(&handle); });
}

void PanelDraggableListItemGroup::ClearItems()
{
    for (auto& entry : items_) {
        if (auto* handle = entry.handle.Get()) {
            handle->ClearSubscriptions();
        }
    }
    items_.clear();
    OnSwapMenuItems.Clear();
    StopDrag();
}

std::vector<ContextMenuItemDragHandle*> PanelDraggableListItemGroup::Items() const
{
    std::vector<ContextMenuItemDragHandle*> living;
    for (const auto& entry : items_) {
        if (auto* handle = entry.handle.Get()) {
            living.push_back(handle);
        }
    }
    return living;
}

// Counts entries whose row is gone too, so the result is an index into the entries and may differ
// from the place in Items(). An unknown row gives -1, which Swap ignores.
int PanelDraggableListItemGroup::IndexOf(const ContextMenuItemDragHandle& item) const
{
    const auto found = std::find_if(items_.begin(), items_.end(), [&item](const Entry& entry) { return entry.handle.Is(&item); });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void PanelDraggableListItemGroup::Swap(int from, int to)
{
    if (from < 0 || to < 0 || to >= static_cast<int>(items_.size())) {
        return;
    }
    auto* item = items_[static_cast<std::size_t>(from)].handle.Get();
    auto* other = items_[static_cast<std::size_t>(to)].handle.Get();
    // A neighbour that no longer exists blocks the swap, and the order stays as it was.
    if (item == nullptr || other == nullptr) {
        return;
    }
    std::swap(items_[static_cast<std::size_t>(from)], items_[static_cast<std::size_t>(to)]);
    // The slots change before the signal, so listeners that place rows by their default positions
    // read the new ones.
    item->SwapDefaultPositions(*other);
    OnSwapMenuItems.Invoke(*item, *other);
}

void PanelDraggableListItemGroup::TryMoveMenuItemUp(ContextMenuItemDragHandle& item)
{
    const int index = IndexOf(item);
    Swap(index, index - 1);
}

void PanelDraggableListItemGroup::TryMoveMenuItemDown(ContextMenuItemDragHandle& item)
{
    const int index = IndexOf(item);
    Swap(index, index + 1);
}

void PanelDraggableListItemGroup::ViewOnBeginDragAction(ContextMenuItemDragHandle& handle)
{
    OnItemBeginDrag.Invoke(handle);
    draggedItem_ = handle;
    const auto living = Items();
    // Half the height of the first living row plus 1, taken once per drag: rows 40 high give 21.
    // The extra 1 puts the swap point just past the middle.
    positionChangeThreshold_ = living.empty() ? 1.0f : living.front()->TransformTarget()->GetRect().height / 2 + 1;
    updateJob_ = GetScene().GetScheduler().OnUpdate([this] { FollowFinger(); });
}

void PanelDraggableListItemGroup::FollowFinger()
{
    auto* dragged = draggedItem_.Get();
    if (dragged == nullptr) {
        StopDrag();
        return;
    }
    const auto& touches = GetScene().Touches();
    const engine::Vector2 finger = touches.empty() ? engine::Vector2{} : touches.front().position;
    if (auto* viewport = parentRect_.Get()) {
        // About one row: 42 for rows 40 high. The list scrolls when the point this far above or
        // below the finger lies outside the viewport, so scrolling begins before the finger
        // reaches the edge.
        const float reach = 2 * positionChangeThreshold_;
        const auto& view = viewport->Transform();
        if (!view.ContainsScreenPoint({finger.x, finger.y + reach}) || !view.ContainsScreenPoint({finger.x, finger.y - reach})) {
            ScrollTowards(finger);
        }
    }
    // The row hangs under the finger by half a row, its x kept.
    const auto* theme = PanelsUiSettings::Instance();
    const float hang = theme != nullptr ? theme->GetContextMenuEditorPanelItemHeight() / 2 : 0.0f;
    auto& target = *dragged->TransformTarget();
    // Set after the scrolling, so the row ends up at the finger even if the list has just moved.
    target.SetPosition({target.Position().x, finger.y + hang});
    PanelDragUnits::KeepBetweenBars(target);
    // Measured after the row was kept between the bars, so the distance is that of the place where
    // it really is.
    const float fromSlot = dragged->DefaultPosition().y - target.AnchoredPosition().y;
    // With rows 40 high and a slot at -40, a row dragged up to -18 gives -22, which is past -21,
    // so it moves up. Its slot is then 0 and the distance 18, too little to swap straight back. At
    // most one swap happens per update.
    if (fromSlot < -positionChangeThreshold_) {
        TryMoveMenuItemUp(*dragged);
    } else if (fromSlot > positionChangeThreshold_) {
        TryMoveMenuItemDown(*dragged);
    }
}

void PanelDraggableListItemGroup::ScrollTowards(engine::Vector2 screen)
{
    auto* scroll = _scroll.Get();
    auto* viewport = parentRect_.Get();
    if (scroll == nullptr || viewport == nullptr) {
        return;
    }
    const auto local = viewport->Transform().ScreenPointToLocal(screen);
    if (!local) {
        return;
    }
    // Near the bottom half's edge the list shows what is further down, near the top what is
    // further up.
    const float middle = viewport->Transform().GetRect().Center().y;
    const float step = local->y < middle ? -EdgeScrollStep : EdgeScrollStep;
    // A step of 0.02 takes about 50 updates from one end to the other, and the clamp stops the
    // list at its ends.
    scroll->SetVerticalNormalizedPosition(std::clamp(scroll->VerticalNormalizedPosition() + step, 0.0f, 1.0f));
}

void PanelDraggableListItemGroup::ViewOnEndDragAction()
{
    // The job stops first, so it no longer sets the row's position when the handle starts its
    // slide.
    StopDrag();
    if (auto* scroll = _scroll.Get()) {
        GetScene().MarkLayoutDirty(scroll->Owner());
    }
    // Drawn unclipped once, so the row that slid back is not left cut by the mask.
    auto* viewport = parentRect_.Get();
    auto* mask = viewport != nullptr ? viewport->GetComponent<engine::RectMask2D>() : nullptr;
    // A mask that is already off is left alone: either it was off before, or an earlier drag has
    // paused it and its restoring job is still due.
    if (mask != nullptr && mask->Enabled()) {
        mask->SetEnabled(false);
        pausedMask_ = mask;
        maskJob_ = GetScene().GetScheduler().NextFrame([this] { RestoreMask(); });
    }
}

void PanelDraggableListItemGroup::RestoreMask()
{
    maskJob_.Dispose();
    // Turns on only a mask that was paused here. With none paused, as on most calls from
    // OnDisable, nothing is switched.
    if (auto* mask = pausedMask_.Get()) {
        mask->SetEnabled(true);
    }
    pausedMask_.Reset();
}

void PanelDraggableListItemGroup::OnDisable()
{
    StopDrag();
    // Not left unclipped when the list goes before the next frame.
    RestoreMask();
}

// Can be called with no drag under way. It leaves a paused mask to RestoreMask.
void PanelDraggableListItemGroup::StopDrag()
{
    draggedItem_.Reset();
    updateJob_.Dispose();
}

} // namespace PVA::GUI
