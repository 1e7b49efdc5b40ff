/*
 * Moves a content rectangle inside a view rectangle in response to drags, the wheel, inertia and
 * direct position requests. Event handlers and setters work out a new anchored position, and
 * Update runs the spring and the coasting between drags, then reports changes to listeners. Nearly
 * all of it rests on viewBounds_ and contentBounds_, both in the view's local space, which
 * UpdateBounds must refresh before CalculateOffset or a normalised position is worked out. A drag
 * depends on OnBeginDrag having stored the starting pointer and content positions.
 */
#include "engine/scene/ScrollRect.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Critically damped spring towards target (the platform's smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The floor keeps a zero smoothTime from dividing by zero in omega.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float originalTo = target;
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has passed the target; snapping to it and ending with zero velocity
    // prevents oscillation. The division needs a non-zero deltaTime, which Update ensures.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

// Turns the distance pulled past an edge into the smaller distance shown, which approaches
// viewSize but never exceeds it. With a view of 100, a pull of 100 gives (1 - 1/1.55) * 100, about
// 35.5. The sign of the input is kept.
float RubberDelta(float overStretching, float viewSize)
{
    const float sign = overStretching >= 0 ? 1.0f : -1.0f;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

bool Approximately(float a, float b)
{
    // The tolerance scales with the larger value, with a small fixed floor so that values near
    // zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}

} // namespace

// A copied component starts with the same handles as its source, so both are replaced here by what
// the map gives for them.
void ScrollRect::RemapReferences(const CloneMap& map)
{
    content_ = ObjectHandle(map.Map(content_.Get()));
    viewport_ = ObjectHandle(map.Map(viewport_.Get()));
}

RectTransform& ScrollRect::ViewRect() const
{
    SceneObject* viewport = viewport_.Get();
    return viewport ? viewport->Transform() : Transform();
}

// Converts the content's world corners to view space and takes the box around them, so rotated
// content yields its enclosing box. Without content the result is an empty Rect.
Rect ScrollRect::ContentBoundsInView() const
{
    SceneObject* content = content_.Get();
    if (!content) {
        return {};
    }
    const auto corners = content->Transform().GetWorldCorners();
    const Matrix2D toView = ViewRect().WorldToLocal();
    // Starting from a real corner, not from zero, keeps the view's origin out of the box when the
    // content lies away from it.
    Vector2 min = toView.Apply(corners[0]);
    Vector2 max = min;
    for (const Vector2& corner : corners) {
        const Vector2 p = toView.Apply(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMax(min, max);
}

// Content smaller than the view is treated as if it filled it, growing away from its pivot, so it
// has no room to scroll. For a view 100 wide and content spanning 0 to 60 with pivot x 0, excess
// is 40, the centre moves from 30 to 50 and the bounds become 0 to 100.
void ScrollRect::UpdateBounds()
{
    viewBounds_ = ViewRect().GetRect();
    contentBounds_ = ContentBoundsInView();
    SceneObject* content = content_.Get();
    if (!content) {
        return;
    }
    Vector2 size = contentBounds_.Size();
    Vector2 center = contentBounds_.Center();
    const Vector2 pivot = content->Transform().Pivot();
    const Vector2 excess = viewBounds_.Size() - size;
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.width;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.height;
    }
    contentBounds_ = Rect{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// Returns the correction that would bring the content back to the view's edge if it first moved by
// delta; zero means no correction is needed. With a view of 0 to 100 and content of 0 to 300, a
// delta of 20 leaves a gap on the left and gives -20. Gaps up to 0.001 are ignored, and a locked
// axis gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    Vector2 min = contentBounds_.Min();
    Vector2 max = contentBounds_.Max();
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewBounds_.Max().x - max.x;
        const float minOffset = viewBounds_.Min().x - min.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds_.Max().y - max.y;
        const float minOffset = viewBounds_.Min().y - min.y;
        // The top edge is tested first here, as the left edge is above, so those edges win if both
        // ends are out.
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Locked axes keep their present coordinate whatever the caller asks. Bounds are recomputed after
// a move so that they match the new position.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    SceneObject* content = content_.Get();
    if (!content) {
        return;
    }
    RectTransform& t = content->Transform();
    if (!horizontal_) {
        position.x = t.AnchoredPosition().x;
    }
    if (!vertical_) {
        position.y = t.AnchoredPosition().y;
    }
    if (!(position == t.AnchoredPosition())) {
        t.SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::NormalizedPosition(int axis)
{
    UpdateBounds();
    const float contentSize = contentBounds_.Size()[axis];
    const float viewSize = viewBounds_.Size()[axis];
    // With nothing hidden the division below would be by zero or a negative length, so the answer
    // is just one end or the other.
    if (contentSize <= viewSize || Approximately(contentSize, viewSize)) {
        return viewBounds_.Min()[axis] > contentBounds_.Min()[axis] ? 1.0f : 0.0f;
    }
    // For example, a view of 0 to 100 and content of -50 to 250 give 50 / 200 = 0.25.
    return (viewBounds_.Min()[axis] - contentBounds_.Min()[axis]) / (contentSize - viewSize);
}

float ScrollRect::HorizontalNormalizedPosition()
{
    return NormalizedPosition(0);
}

float ScrollRect::VerticalNormalizedPosition()
{
    return NormalizedPosition(1);
}

Vector2 ScrollRect::NormalizedPosition()
{
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    SceneObject* content = content_.Get();
    if (!content) {
        return;
    }
    // Canvases are updated before measuring, so the hidden length is taken from the bounds after
    // that update.
    GetScene().ForceUpdateCanvases();
    UpdateBounds();
    const float hiddenLength = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    // Inverts NormalizedPosition: 0.25 with 200 hidden puts the content's lower bound 50 below the
    // view's. The value is not clamped, so numbers outside 0 to 1 place the content past an edge.
    const float contentBoundsMinPosition = viewBounds_.Min()[axis] - value * hiddenLength;
    RectTransform& t = content->Transform();
    const float newPosition = t.AnchoredPosition()[axis] + contentBoundsMinPosition - contentBounds_.Min()[axis];
    Vector2 anchored = t.AnchoredPosition();
    if (std::fabs(anchored[axis] - newPosition) > 0.01f) {
        anchored[axis] = newPosition;
        t.SetAnchoredPosition(anchored);
        // Otherwise leftover inertia would carry the content away from the requested position.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left) {
        return;
    }
    // Stops content still coasting from an earlier drag; an elastic spring back can start again in
    // the next Update, since it also runs on the offset.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    SceneObject* content = content_.Get();
    if (data.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content) {
        return;
    }
    UpdateBounds();
    // Both starting values are kept for the whole drag, so OnDrag measures from them and small
    // per-event errors do not add up.
    pointerStartLocalCursor_ = ViewRect().ScreenPointToLocal(data.position).value_or(Vector2{});
    contentStartPosition_ = content->Transform().AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    SceneObject* content = content_.Get();
    if (!dragging_ || data.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content) {
        return;
    }
    const auto localCursor = ViewRect().ScreenPointToLocal(data.position);
    if (!localCursor) {
        return;
    }
    UpdateBounds();
    const Vector2 pointerDelta = *localCursor - pointerStartLocalCursor_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    // contentBounds_ describes the content where it is now, so the delta is taken from the current
    // position, not from the drag's start.
    const Vector2 offset = CalculateOffset(position - content->Transform().AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) {
            // Adding offset put the content exactly on the edge; this lets it out again by the
            // damped amount, on the side it was pulled to.
            position.x = position.x - RubberDelta(offset.x, viewBounds_.width);
        }
        if (offset.y != 0) {
            position.y = position.y - RubberDelta(offset.y, viewBounds_.height);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left) {
        return;
    }
    // velocity_ is left alone so that Update can carry on with inertia.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    SceneObject* content = content_.Get();
    if (!IsActiveAndEnabled() || !content) {
        return;
    }
    GetScene().ForceUpdateCanvases();
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // Wheel deltas grow downwards; the scene's y grows upwards.
    delta.y *= -1;
    // With a single scroll axis the stronger wheel direction drives it, so a sideways wheel still
    // moves a vertical list: (3, -1) becomes (0, 3).
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    if (data.IsScrolling()) {
        scrolling_ = true;
    }
    const Vector2 current = content->Transform().AnchoredPosition();
    Vector2 position = current + delta * scrollSensitivity_;
    // Only clamped movement is corrected here; elastic content may pass the edge and is pulled
    // back by Update.
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - current);
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::UpdatePrevData()
{
    SceneObject* content = content_.Get();
    prevPosition_ = content ? content->Transform().AnchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrevData_ = true;
}

void ScrollRect::Update()
{
    SceneObject* content = content_.Get();
    if (!content) {
        return;
    }
    GetScene().ForceUpdateCanvases();
    UpdateBounds();
    const auto deltaTime = static_cast<float>(GetScene().UnscaledDeltaSeconds());
    Vector2 offset = CalculateOffset({});
    RectTransform& t = content->Transform();
    if (deltaTime > 0) {
        // While a drag is active the pointer owns the position, so the spring and inertia wait.
        if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
            Vector2 position = t.AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                    float speed = velocity_[axis];
                    // A wheel event since the last Update makes the spring three times slower, so
                    // it resists the wheel less.
                    const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    position[axis] = SmoothDamp(t.AnchoredPosition()[axis], t.AnchoredPosition()[axis] + offset[axis], speed,
                                                smoothTime, deltaTime);
                    if (std::fabs(speed) < 1) {
                        speed = 0;
                    }
                    velocity_[axis] = speed;
                } else if (inertia_) {
                    // Raising the rate to deltaTime makes the slowdown independent of frame rate:
                    // at 0.135, a speed of 1000 is 135 after one second, however many frames that
                    // took.
                    velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
                    // Decay alone would take very long to reach zero, so speeds under 1 unit per
                    // second are cut off.
                    if (std::fabs(velocity_[axis]) < 1) {
                        velocity_[axis] = 0;
                    }
                    position[axis] += velocity_[axis] * deltaTime;
                } else {
                    velocity_[axis] = 0;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                offset = CalculateOffset(position - t.AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // Tracks the drag's speed for use after release, blending to soften jitter: a 0.02 s
            // frame takes 20% of the new value, and frames of 0.1 s or more take it whole.
            const Vector2 newVelocity = (t.AnchoredPosition() - prevPosition_) / deltaTime;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, deltaTime * 10));
        }
    }
    // The first run only records a baseline and notifies nobody.
    if (!hasPrevData_) {
        UpdatePrevData();
    } else if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
               !(t.AnchoredPosition() == prevPosition_)) {
        // Recorded before the callbacks run, so a listener that moves the content is noticed by
        // the next Update.
        UpdatePrevData();
        onValueChanged_.Invoke(NormalizedPosition());
    }
    scrolling_ = false;
}

// Ends the drag and any motion, so nothing resumes on enabling; hasPrevData_ stays set, so a
// change made meanwhile is still reported.
void ScrollRect::OnDisable()
{
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

} // namespace engine
