/*
 * Runs a selection frame once it is lent: which circles show, which corner holds the resize
 * handle, and how far circles move inwards to stay visible. ActivateCircles chooses the circles,
 * SetResizeCircleParent records the anchor and hands the handle to that corner, and a press on the
 * handle reports the recorded anchor. KeepCirclesInSight works out each position from the circle's
 * place on the frame, not from its last shift, so it can run again and again without drifting.
 * Copies of the frame need RemapReferences before use, as their handles start out on the
 * original's objects.
 */
#include "presentation/grid/SelectedControlBorderView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "presentation/views/ComponentExtend.h"
#include "presentation/grid/ScreenHelper.h"
#include "toolkit/gui/scalers/SelectionCircleView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PVA::GUI {

// A copy starts without the original's listener.
SelectedControlBorderView::SelectedControlBorderView(const SelectedControlBorderView& other)
    : engine::Component(other), Circles(other.Circles), ResizeCircle(other.ResizeCircle), resizeAnchor_(other.resizeAnchor_),
      screen_(other.screen_)
{
}

// The copy constructor takes over the handles as they are, still pointing at the original's
// circles and trigger. The map exchanges them for the copy's own; without this, a copy would
// switch and move the original's circles.
void SelectedControlBorderView::RemapReferences(const engine::CloneMap& map)
{
    for (auto& circle : Circles) {
        circle = map.MapComponent(circle.Get());
    }
    ResizeCircle = map.MapComponent(ResizeCircle.Get());
}

engine::RectTransform& SelectedControlBorderView::RectTransform() const { return Owner().Transform(); }

// The comparison is strict, so a side exactly at the threshold hides its circles. With a threshold
// of 100, a control of 120 by 80 shows the top and bottom centres but not the middle left and
// right.
void SelectedControlBorderView::ActivateCircles(bool enable, engine::Vector2 controlSize, float sizeThreshold)
{
    for (int i = 0; i < CircleCount; ++i) {
        SelectionCircleView* circle = Circles[i].Get();
        if (ComponentExtend::IsDisposed(circle)) {
            continue;
        }
        bool active = enable;
        if (i == ResizeTopCenterTrigger || i == ResizeBotCenterTrigger) {
            active = enable && controlSize.x > sizeThreshold;
        } else if (i == ResizeMiddleLeft || i == ResizeMiddleRight) {
            active = enable && controlSize.y > sizeThreshold;
        }
        circle->Owner().SetActive(active);
    }
}

// The anchor is recorded even if the handle is gone. An anchor other than the four corners still
// shows the handle, but leaves it under the parent it had.
void SelectedControlBorderView::SetResizeCircleParent(Anchor anchor)
{
    RectTransform().SetOffsetMin({0, 0});
    RectTransform().SetOffsetMax({0, 0});
    resizeAnchor_ = anchor;
    SelectionCircleView* corner = nullptr;
    switch (anchor) {
    case Anchor::UpperLeft: corner = Circles[ResizeTopLeftTrigger].Get(); break;
    case Anchor::UpperRight: corner = Circles[ResizeTopRightTrigger].Get(); break;
    case Anchor::LowerLeft: corner = Circles[ResizeBotLeftTrigger].Get(); break;
    case Anchor::LowerRight: corner = Circles[ResizeBotRightTrigger].Get(); break;
    default: break;
    }
    engine::EventTrigger* handle = ResizeCircle.Get();
    if (!handle) {
        return;
    }
    handle->Owner().SetActive(true);
    if (corner) {
        corner->SetResizeCircle(&handle->Owner());
    }
    // The handle adds to what its corner draws, so the shifts have to be worked out again with it
    // in place.
    KeepCirclesInSight();
}

void SelectedControlBorderView::KeepCirclesInSight()
{
    const engine::SceneObject* screen = screen_ ? screen_->ScreenRect() : nullptr;
    if (!screen) {
        return;
    }
    const auto& whole = screen->Transform();
    const engine::Rect rect = whole.GetRect();
    // The allowed area in world coordinates, tool bar off the bottom and action bar off the top.
    // For a root of 360 by 640 centred on its origin, with bars of 48 and 56, y runs from -272 to
    // 264.
    const engine::Vector2 low = whole.TransformPoint({rect.x, rect.y + screen_->Settings().toolBarHeight});
    const engine::Vector2 high = whole.TransformPoint({rect.x + rect.width, rect.y + rect.height - screen_->Settings().actionBarHeight});
    for (const auto& each : Circles) {
        SelectionCircleView* circle = each.Get();
        if (ComponentExtend::IsDisposed(circle) || !circle->Owner().ActiveSelf()) {
            continue;
        }
        const engine::SceneObject* parent = circle->Owner().Parent();
        if (!parent) {
            continue;
        }
        // What is drawn of the circle (its dot, and the handle when it holds it), measured where
        // it would stand on the frame; the circle is moved only when its place changes, so a
        // frame at rest leaves the scene unchanged.
        const auto& space = parent->Transform();
        engine::RectTransform& place = circle->Owner().Transform();
        // How far the circle now stands from its place on the frame, in world units. Subtracting
        // the two transformed points cancels the parent's own position; taking the result off each
        // corner below undoes any earlier shift.
        const engine::Vector2 moved = space.TransformPoint(place.AnchoredPosition()) - space.TransformPoint({0, 0});
        // Starts as an inverted box that the first corner replaces. If no child is shown it stays
        // inverted, which the check after the loop uses to skip the circle.
        engine::Vector2 from{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        engine::Vector2 to{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (int i = 0; i < circle->Owner().ChildCount(); ++i) {
            const engine::SceneObject& drawn = circle->Owner().GetChild(i);
            if (!drawn.ActiveSelf()) {
                continue;
            }
            for (const engine::Vector2 corner : drawn.Transform().GetWorldCorners()) {
                from = {std::min(from.x, corner.x - moved.x), std::min(from.y, corner.y - moved.y)};
                to = {std::max(to.x, corner.x - moved.x), std::max(to.y, corner.y - moved.y)};
            }
        }
        if (from.x > to.x) {
            continue;
        }
        // The first term pushes in from the left or bottom, the second from the right or top, and
        // each is zero when its side fits. With low.x at -180, a box starting at -186 shifts by 6.
        // A box that fits gets no shift, which brings the circle back to its place on the frame.
        const engine::Vector2 shift{std::max(low.x - from.x, 0.0F) + std::min(high.x - to.x, 0.0F),
                                    std::max(low.y - from.y, 0.0F) + std::min(high.y - to.y, 0.0F)};
        const engine::Vector2 origin = space.TransformPoint({0, 0});
        // Turns the world shift into the parent's local units, which anchored positions use; the
        // difference of two points again cancels the origin.
        const engine::Vector2 wanted = space.InverseTransformPoint(origin + shift) - space.InverseTransformPoint(origin);
        // Measured against a moved circle, the same place can come back a rounding apart.
        const engine::Vector2 now = place.AnchoredPosition();
        if (std::abs(wanted.x - now.x) > 0.01F || std::abs(wanted.y - now.y) > 0.01F) {
            place.SetAnchoredPosition(wanted);
        }
    }
}

// The callback gets the anchor as it is at the moment of the press, so moving the handle to
// another corner needs no new subscription. The old listener goes first, even when there is no
// handle to attach a new one to.
void SelectedControlBorderView::SubscribeToResize(std::function<void(Anchor)> callback)
{
    resizeEntry_.Dispose();
    if (engine::EventTrigger* handle = ResizeCircle.Get()) {
        resizeEntry_ = handle->Entry(engine::EventTrigger::Type::PointerDown).Subscribe(
            [this, callback = std::move(callback)](engine::PointerEventData&) { callback(resizeAnchor_); });
    }
}

// Only hides the handle: anchor and listener remain, and the next SetResizeCircleParent shows it
// again.
void SelectedControlBorderView::DisableResizeCircle()
{
    if (engine::EventTrigger* handle = ResizeCircle.Get()) {
        handle->Owner().SetActive(false);
    }
}

} // namespace PVA::GUI
