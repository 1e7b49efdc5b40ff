#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Vector2.h"

#include <memory>
#include <vector>

namespace engine {
class RectMask2D;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

class ContextMenuItemDragHandle;

// A vertical list whose rows are reordered by dragging their grips. Put it on the list's content,
// whose parent is the scroll view's viewport. While a row is dragged it follows the finger, the
// list scrolls when the finger nears the viewport's top or bottom, and each time the row passes
// half a row from its slot the two rows swap slots and OnSwapMenuItems tells the owner, which
// reorders its own rows; the list moves no other row itself. Main thread only.
class PanelDraggableListItemGroup : public engine::Component {
public:
    // How far the scroll view moves in a frame while the finger is near an edge (normalised).
    static constexpr float EdgeScrollStep = 0.02f;

    PanelDraggableListItemGroup() = default;
    // A copy has the original's scroll view and no rows.
    PanelDraggableListItemGroup(const PanelDraggableListItemGroup& other) : Component(other), _scroll(other._scroll) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PanelDraggableListItemGroup>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override { Wake(); }
    // A list hidden while a row is dragged stops following the finger.
    void OnDisable() override;

    void AddItem(ContextMenuItemDragHandle& handle);
    void AddItems(const std::vector<ContextMenuItemDragHandle*>& handles);
    void RemoveItem(ContextMenuItemDragHandle& handle);
    // Drops every row and the swap listeners.
    void ClearItems();
    // Swap with the row above (below): list entries, then slots, then OnSwapMenuItems(item, other).
    // Nothing at the first (last) row.
    void TryMoveMenuItemUp(ContextMenuItemDragHandle& item);
    void TryMoveMenuItemDown(ContextMenuItemDragHandle& item);

    // The rows still there, in list order.
    std::vector<ContextMenuItemDragHandle*> Items() const;
    ContextMenuItemDragHandle* DraggedItem() const { return draggedItem_.Get(); }
    // How far (GUI units) the dragged row goes from its slot before it swaps.
    float PositionChangeThreshold() const { return positionChangeThreshold_; }

    engine::Signal<ContextMenuItemDragHandle&, ContextMenuItemDragHandle&> OnSwapMenuItems;
    engine::Signal<ContextMenuItemDragHandle&> OnItemBeginDrag;
    engine::Handle<engine::ScrollRect> _scroll;

private:
    struct Entry {
        engine::Handle<ContextMenuItemDragHandle> handle;
        engine::Subscription begin;
        engine::Subscription drag;
        engine::Subscription end;
    };

    void Wake();
    int IndexOf(const ContextMenuItemDragHandle& item) const;
    void Swap(int from, int to);
    void ViewOnBeginDragAction(ContextMenuItemDragHandle& handle);
    void ViewOnEndDragAction();
    void FollowFinger();
    void ScrollTowards(engine::Vector2 screen);
    void StopDrag();
    void RestoreMask();

    std::vector<Entry> items_;
    engine::ObjectHandle parentRect_;
    engine::Subscription updateJob_;
    engine::Subscription maskJob_;
    engine::Handle<engine::RectMask2D> pausedMask_;
    engine::Handle<ContextMenuItemDragHandle> draggedItem_;
    float positionChangeThreshold_ = 1;
    bool isAwaked_ = false;
};

} // namespace PVA::GUI
