/*
 * Reads and changes the size, anchors and position of UI rectangles, and measures them against the
 * screen. The setters and moves work on size delta and anchored position, where y grows upwards.
 * The screen queries work on world corners, ordered bottom-left, top-left, top-right,
 * bottom-right, and several of them index that order directly. The two closest-point queries
 * differ only in the candidates they hand to Nearest.
 */
#include "toolkit/rect/RectTransformExtensions.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PVA::Core::Models {

namespace {
engine::Vector2 Screen(const engine::RectTransform& rect) { return rect.Owner().GetScene().ScreenSize(); }
engine::Vector2 Mid(engine::Vector2 a, engine::Vector2 b) { return (a + b) * 0.5f; }
} // namespace

// The size delta is set as a pair, so the height is read back and passed on unchanged.
void RectTransformExtensions::SetWidth(engine::RectTransform& rect, float width) { rect.SetSizeDelta({width, rect.SizeDelta().y}); }

void RectTransformExtensions::SetHeight(engine::RectTransform& rect, float height) { rect.SetSizeDelta({rect.SizeDelta().x, height}); }

void RectTransformExtensions::SetAnchor(engine::RectTransform& rect, float minX, float minY, float maxX, float maxY)
{
    rect.SetAnchorMin({minX, minY});
    rect.SetAnchorMax({maxX, maxY});
}

void RectTransformExtensions::SetAnchor(engine::RectTransform& rect, float minX, float minY, float maxX, float maxY,
                                        float pivotX, float pivotY)
{
    SetAnchor(rect, minX, minY, maxX, maxY);
    rect.SetPivot({pivotX, pivotY});
}

void RectTransformExtensions::ChangeLocalX(engine::RectTransform& rect, float value)
{
    rect.SetAnchoredPosition({value, rect.AnchoredPosition().y});
}

void RectTransformExtensions::ChangeLocalY(engine::RectTransform& rect, float value)
{
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, value});
}

// From x 100, a value of 30 or of -30 both lead to 70.
void RectTransformExtensions::MoveLeft(engine::RectTransform& rect, float value)
{
    ChangeLocalX(rect, rect.AnchoredPosition().x - std::abs(value));
}

void RectTransformExtensions::MoveRight(engine::RectTransform& rect, float value)
{
    ChangeLocalX(rect, rect.AnchoredPosition().x + std::abs(value));
}

void RectTransformExtensions::MoveDown(engine::RectTransform& rect, float value)
{
    ChangeLocalY(rect, rect.AnchoredPosition().y - std::abs(value));
}

// Removes the pivot's offset from the local position. A 200 by 100 rectangle at (10, 20) with
// pivot (0, 0) has its centre at (110, 70); with pivot (0.5, 0.5) nothing is shifted.
engine::Vector2 RectTransformExtensions::GetAbsoluteLocalPosition(const engine::RectTransform& rect)
{
    const engine::Vector3 local = rect.LocalPosition();
    const engine::Rect r = rect.GetRect();
    const engine::Vector2 pivot = rect.Pivot();
    return {local.x - (pivot.x - 0.5f) * r.width, local.y - (pivot.y - 0.5f) * r.height};
}

// Works in the space of the anchored position. A 200 by 100 rectangle at (10, 20) with a central
// pivot gives (-90, 70).
engine::Vector2 RectTransformExtensions::GetTopLeftCorner(const engine::RectTransform& rect)
{
    const engine::Vector2 at = rect.AnchoredPosition();
    const engine::Rect r = rect.GetRect();
    const engine::Vector2 pivot = rect.Pivot();
    return {at.x - r.width * pivot.x, at.y + r.height * (1 - pivot.y)};
}

// The pointer must be in the same space as the local position. The edges are outside: with width
// 100 at x 0, a pointer at 49 is inside and one at 50 is not, and a rectangle of zero size
// contains nothing.
bool RectTransformExtensions::Contains(const engine::RectTransform& rect, engine::Vector2 pointer)
{
    const engine::Vector3 local = rect.LocalPosition();
    const engine::Rect r = rect.GetRect();
    return pointer.x > local.x - r.width / 2 && pointer.x < local.x + r.width / 2 && pointer.y > local.y - r.height / 2 &&
           pointer.y < local.y + r.height / 2;
}

engine::Rect RectTransformExtensions::CalculateRectOfAllChildren(const engine::RectTransform& rect)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The bounds start inverted, so the first corner replaces both of them whatever its sign.
    engine::Vector2 lo{inf, inf};
    engine::Vector2 hi{-inf, -inf};
    bool any = false;
    rect.Owner().ForEachInHierarchy([&](engine::SceneObject& o) {
        // The walk also visits the starting object, whose own corners would widen the box.
        if (&o == &rect.Owner()) {
            return;
        }
        any = true;
        for (const engine::Vector2 c : o.Transform().GetWorldCorners()) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
    });
    // Without this exit the untouched infinities would end up in the result.
    if (!any) {
        return rect.GetRect();
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Needs at least one candidate, as the first is read unconditionally. Squared distances are enough
// for comparing, and the strict test keeps the earlier candidate on a tie. A screen 1081 pixels
// wide has its centre at x 540, not 540.5.
engine::Vector2 RectTransformExtensions::Nearest(const engine::RectTransform& rect, const engine::Vector2* candidates, int count)
{
    const engine::Vector2 screen = Screen(rect);
    // Integer halving, as the platform's screen size is whole pixels.
    const engine::Vector2 centre{static_cast<float>(static_cast<int>(screen.x) / 2), static_cast<float>(static_cast<int>(screen.y) / 2)};
    engine::Vector2 best = candidates[0];
    float bestDistance = (best - centre).SqrMagnitude();
    for (int i = 1; i < count; ++i) {
        const float d = (candidates[i] - centre).SqrMagnitude();
        if (d < bestDistance) {
            best = candidates[i];
            bestDistance = d;
        }
    }
    return best;
}

engine::Vector2 RectTransformExtensions::GetClosestCornerToCenter(const engine::RectTransform& rect)
{
    const auto corners = rect.GetWorldCorners();
    return Nearest(rect, corners.data(), 4);
}

// Edge midpoints matter when the rectangle lies straight above, below or beside the centre. With
// corners from (0, 0) to (200, 100) and the centre at (100, 300), the top midpoint (100, 100) is
// 200 away, while the nearest corners are about 224 away.
engine::Vector2 RectTransformExtensions::GetClosestPointToCenter(const engine::RectTransform& rect)
{
    const auto c = rect.GetWorldCorners();
    const engine::Vector2 candidates[] = {c[0], c[1], c[2], c[3], Mid(c[0], c[1]), Mid(c[1], c[2]), Mid(c[2], c[3]), Mid(c[3], c[0])};
    return Nearest(rect, candidates, 8);
}

engine::Vector2 RectTransformExtensions::GetScreenPosition(const engine::RectTransform& rect) { return rect.GetWorldCorners()[0]; }

engine::Vector2 RectTransformExtensions::GetTopCenterScreenPosition(const engine::RectTransform& rect)
{
    // Corners 1 and 2 are the two ends of the top edge.
    const auto c = rect.GetWorldCorners();
    return Mid(c[1], c[2]);
}

void RectTransformExtensions::EnsureRectInsideScreen(engine::RectTransform& rect)
{
    const engine::Vector2 screen = Screen(rect);
    const engine::Vector2 min = GetScreenPosition(rect);
    const engine::Rect r = rect.GetRect();
    // Handles one axis. On a limit of 1920, a start of -30 shifts by 30, and a start of 1900 with
    // size 100 shifts by -80. The low side is tested first, so a rectangle that sticks out on both
    // sides is aligned to the left or bottom edge.
    const auto shift = [](float lo, float size, float limit) {
        if (lo < 0) {
            return -lo;
        }
        if (lo + size > limit) {
            return limit - (lo + size);
        }
        return 0.f;
    };
    rect.Translate({shift(min.x, r.width, screen.x), shift(min.y, r.height, screen.y)});
}

} // namespace PVA::Core::Models
