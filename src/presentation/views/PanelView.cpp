/*
 * Drives a panel's scroll area and grid overlay on top of the ControlView behaviour. Scroll access
 * goes through LiveScroll, so a panel without a live scroll rect ignores setters and gives default
 * answers. The content object is a separate reference, which can be positioned and sized even when
 * there is no scroll rect. GetGridView and Dispose form a pair across pooled use: one activates
 * the overlay, the other hides it and stops the scrolling before the base class disposes the view.
 */
#include "presentation/views/PanelView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/Mask.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "presentation/views/ComponentExtend.h"
#include "presentation/views/GridView.h"
#include "toolkit/ScrollRectExtend.h"

#include <stdexcept>

namespace PVA::GUI {

using Core::Models::Orientation;

void PanelView::RemapReferences(const engine::CloneMap& map)
{
    // The base class remaps its own references; the three below belong to the panel.
    ControlView::RemapReferences(map);
    ScrollContent = map.Map(ScrollContent.Get());
    ScrollRectView = map.MapComponent(ScrollRectView.Get());
    GridViewRef = map.MapComponent(GridViewRef.Get());
}

// Returns null for a missing or disposed scroll rect, so callers need a single check. A disabled
// one is still returned; methods that care test Enabled() themselves.
engine::ScrollRect* PanelView::LiveScroll() const
{
    engine::ScrollRect* scroll = ScrollRectView.Get();
    return ComponentExtend::IsDisposed(scroll) ? nullptr : scroll;
}

void PanelView::TryScrollToChildren(ControlView& target, Orientation orientation)
{
    engine::ScrollRect* scroll = LiveScroll();
    const engine::RectTransform* rect = target.Rect();
    // Horizontal requests do nothing.
    if (scroll && rect && orientation == Orientation::Vertical) {
        Core::Utils::ScrollRectExtend::ScrollToCenterVertical(*scroll, *rect);
    }
}

bool PanelView::HasScrollRect() const { return LiveScroll() != nullptr; }

bool PanelView::IsScrollRectEnabled() const
{
    const engine::ScrollRect* scroll = LiveScroll();
    return scroll && scroll->Enabled();
}

void PanelView::EnableScrollRect(bool enable)
{
    if (engine::ScrollRect* scroll = LiveScroll()) {
        scroll->SetEnabled(enable);
    }
}

float PanelView::GetScrollNormalizedPos(Orientation orientation) const
{
    engine::ScrollRect* scroll = LiveScroll();
    if (!scroll) {
        // Without a scroll rect the answer is 1 for both orientations, the value
        // NormalizeScrollPosAuto gives a vertical one.
        return 1;
    }
    return orientation == Orientation::Horizontal ? scroll->HorizontalNormalizedPosition() : scroll->VerticalNormalizedPosition();
}

void PanelView::NormalizeScrollPosAuto(Orientation orientation)
{
    // Resets to 0 horizontally and 1 vertically. Unlike NormalizeScrollPos, it also acts on a
    // disabled scroll rect.
    if (engine::ScrollRect* scroll = LiveScroll()) {
        if (orientation == Orientation::Horizontal) {
            scroll->SetHorizontalNormalizedPosition(0);
        } else {
            scroll->SetVerticalNormalizedPosition(1);
        }
    }
}

void PanelView::NormalizeScrollPos(Orientation orientation, float value)
{
    engine::ScrollRect* scroll = LiveScroll();
    if (!scroll || !scroll->Enabled()) {
        return;
    }
    if (orientation == Orientation::Horizontal) {
        scroll->SetHorizontalNormalizedPosition(value);
    } else {
        scroll->SetVerticalNormalizedPosition(value);
    }
}

void PanelView::SetScrollContentLocalPos(engine::Vector3 position)
{
    if (engine::SceneObject* content = ScrollContent.Get()) {
        content->Transform().SetLocalPosition(position);
    }
}

void PanelView::SetScrollContentSizeDelta(engine::Vector2 size)
{
    if (engine::SceneObject* content = ScrollContent.Get()) {
        content->Transform().SetSizeDelta(size);
    }
}

void PanelView::SetScrollRectSizeDelta(engine::Vector2 size)
{
    if (engine::ScrollRect* scroll = LiveScroll()) {
        scroll->Owner().Transform().SetSizeDelta(size);
    }
}

void PanelView::EnableScrollRectMask(bool enabled)
{
    engine::ScrollRect* scroll = LiveScroll();
    if (!scroll) {
        return;
    }
    // The mask found through scrollMask_ takes precedence; a plain Mask is switched only when
    // there is none.
    if (auto* mask = ComponentExtend::FindOn(&scroll->Owner(), scrollMask_)) {
        mask->SetEnabled(enabled);
    } else if (auto* plain = scroll->Owner().GetComponent<engine::Mask>()) {
        plain->SetEnabled(enabled);
    }
}

engine::Vector2 PanelView::ScrollViewportSize() const
{
    const engine::ScrollRect* scroll = LiveScroll();
    return scroll ? scroll->Owner().Transform().SizeDelta() : engine::Vector2{};
}

engine::Vector2 PanelView::ScrollContentSize() const
{
    const engine::SceneObject* content = ScrollContent.Get();
    // Reports a default size when the scroll rect is gone, even if the content object still
    // exists.
    return LiveScroll() && content ? content->Transform().SizeDelta() : engine::Vector2{};
}

std::vector<engine::SceneObject*> PanelView::GetScrollContentChildren() const
{
    const engine::SceneObject* content = ScrollContent.Get();
    return content ? content->Children() : std::vector<engine::SceneObject*>{};
}

engine::SceneObject* PanelView::GetContentBaseTransform() const
{
    engine::SceneObject* content = ScrollContent.Get();
    // A panel without scroll content takes children directly under its own object, so the result
    // is not null.
    return content ? content : &Owner();
}

bool PanelView::IsAlreadyInThisOrientation(Orientation orientation) const
{
    const engine::ScrollRect* scroll = LiveScroll();
    switch (orientation) {
    case Orientation::Vertical:
        return scroll && scroll->Vertical();
    case Orientation::Horizontal:
        return scroll && scroll->Horizontal();
    }
    // Reached only by a value outside the two enumerators, such as a bad cast.
    throw std::out_of_range("orientation");
}

void PanelView::SetScrollDirection(Orientation orientation)
{
    engine::ScrollRect* scroll = LiveScroll();
    // A repeated call with the current orientation returns here, so the user's scroll position is
    // kept.
    if (!scroll || IsAlreadyInThisOrientation(orientation)) {
        return;
    }
    // Happens before the enabled check: a disabled scroll rect gets its content moved back to the
    // origin but keeps its direction flags.
    SetScrollContentLocalPos({0, 0, 0});
    if (!scroll->Enabled()) {
        return;
    }
    // Both axes go off first, so exactly one is on afterwards.
    scroll->SetHorizontal(false);
    scroll->SetVertical(false);
    const engine::Vector2 content = ScrollContentSize();
    if (orientation == Orientation::Vertical) {
        scroll->SetVertical(true);
        // Offsets the content by half its length along the scrolled axis: a height of 800 gives a
        // local y of 400. The normalized position is set last, once axis and offset are in place.
        SetScrollContentLocalPos({0, content.y / 2, 0});
    } else {
        scroll->SetHorizontal(true);
        SetScrollContentLocalPos({content.x / 2, 0, 0});
    }
    NormalizeScrollPosAuto(orientation);
}

GridView* PanelView::GetGridView()
{
    GridView* grid = GridViewRef.Get();
    if (grid) {
        // Dispose deactivated the overlay, so asking for it is what brings it back for the next
        // use; callers who only want to look at it use GridViewRef.
        grid->Owner().SetActive(true);
    }
    return grid;
}

void PanelView::EnableBackgroundRaycaster(bool enable)
{
    ControlView::EnableBackgroundRaycaster(enable);
    if (GridView* grid = GridViewRef.Get(); grid && grid->Cell()) {
        // Switches the whole cell image, whereas SetGridRaycastable changes only whether it
        // receives raycasts.
        grid->Cell()->SetEnabled(enable);
    }
}

void PanelView::SetGridRaycastable(bool raycastable)
{
    if (GridView* grid = GridViewRef.Get(); grid && grid->Cell()) {
        grid->Cell()->SetRaycastTarget(raycastable);
    }
}

void PanelView::Dispose()
{
    if (GridView* grid = GridViewRef.Get()) {
        // The overlay is hidden, not disposed, because it stays with the pooled panel.
        grid->Owner().SetActive(false);
    }
    // A pooled view stays active, so a fling would carry on into the view's next control.
    if (engine::ScrollRect* scroll = LiveScroll()) {
        scroll->StopMovement();
    }
    ControlView::Dispose();
}

} // namespace PVA::GUI
