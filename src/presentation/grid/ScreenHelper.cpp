/*
 * Converts between screen pixels, the canvas's GUI units and physical lengths, and works out where
 * rectangles must stand to remain on the screen. The GUI side starts from the canvas root's
 * rectangle and the pixel side from its scene's screen size, both read afresh on each call, so a
 * rotation or resize needs no notification. Rectangle queries go through Measure, and the
 * keep-inside operations build on those through KeptInside, which returns a position and leaves it
 * to the caller to apply it. Several queries check first whether the root object is still there
 * and return an empty value or false if not.
 */
#include "presentation/grid/ScreenHelper.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/EventSystem.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/text/InputUtils.h"
#include "presentation/rendering/AppLayerBaseView.h"

#include <cmath>
#include <exception>

namespace PVA::GUI {

using Core::Models::GSize;

// Keeps the settings as its own copy, so later changes have to go through Settings(). The root and
// the pool base are held by handle, which is why methods fetch the root and test it before use.
ScreenHelper::ScreenHelper(engine::SceneObject& screenRect, ScreenGeometrySettings settings, engine::SceneObject* poolBase)
    : screenRect_(&screenRect), poolBase_(poolBase), settings_(settings)
{
}

void ScreenHelper::SetEditorView(engine::SceneObject* editorView)
{
    editorView_ = editorView;
}

// The size of the root's own rectangle in its local units, not in pixels.
GSize ScreenHelper::ScreenSize() const
{
    const engine::SceneObject* rect = screenRect_.Get();
    if (!rect) {
        return {};
    }
    const engine::Rect r = rect->Transform().GetRect();
    return {r.width, r.height};
}

engine::Vector2 ScreenHelper::ScreenPixels() const
{
    const engine::SceneObject* rect = screenRect_.Get();
    return rect ? rect->GetScene().ScreenSize() : engine::Vector2{};
}

// Pixels per GUI unit on each axis: 1080 pixels across a canvas 360 units wide give 3. A GUI
// length times this factor is a pixel length.
GSize ScreenHelper::ScreenToGuiAspect() const
{
    const engine::Vector2 pixels = ScreenPixels();
    const GSize canvas = UICanvasSize();
    return {pixels.x / canvas.width, pixels.y / canvas.height};
}

// Static, so it has to look the instance up; a square screen counts as P as well, because the
// comparison includes equality.
Core::States::ApplicationOrientation ScreenHelper::CanvasOrientation()
{
    const ScreenHelper* screen = Instance();
    const engine::Vector2 pixels = screen ? screen->ScreenPixels() : engine::Vector2{};
    return pixels.y >= pixels.x ? Core::States::ApplicationOrientation::P : Core::States::ApplicationOrientation::L;
}

// Fractions are dropped before the subtractions, and CustomOffset comes off once per axis, not
// once per side. A 360.7 by 640.9 screen with bars of 56 and 48 gives 350 by 526.
GSize ScreenHelper::GetVirtualScreenSize() const
{
    const GSize size = ScreenSize();
    const float width = std::trunc(size.width);
    const float height = std::trunc(size.height);
    return {width - CustomOffset, height - CustomOffset - (settings_.actionBarHeight + settings_.toolBarHeight)};
}

// Turns the pixel position into a fraction of the screen, scales it to the canvas and moves the
// origin from the bottom-left to the centre. On 1080 by 1920 pixels with a 360 by 640 canvas,
// (270, 1440) becomes fractions 0.25 and 0.75, hence (-90, 160).
engine::Vector2 ScreenHelper::ScreenPosToGui(engine::Vector2 screenPos) const
{
    const engine::Vector2 pixels = ScreenPixels();
    const GSize size = ScreenSize();
    // A screen without width or height would make the divisions below meaningless, so such input
    // maps to an empty vector.
    if (pixels.x == 0 || pixels.y == 0) {
        return {};
    }
    const engine::Vector2 viewport{screenPos.x / pixels.x, screenPos.y / pixels.y};
    return {viewport.x * size.width - size.width / 2, viewport.y * size.height - size.height / 2};
}

// Only the first raycast hit counts. From it the search climbs to the nearest ancestor with an
// AppLayerBaseView, and that layer's tag alone decides: an outer layer with the right tag isn't
// consulted.
bool ScreenHelper::IsInputInGui() const
{
    const engine::SceneObject* rect = screenRect_.Get();
    if (!rect) {
        return false;
    }
    try {
        const engine::Scene& scene = rect->GetScene();
        const auto hits = scene.Events().RaycastAll(Core::Utils::InputUtils::GetInputPosition(scene));
        // With no hits the walk starts at null, the loop is skipped and the answer is false.
        for (const engine::SceneObject* at = hits.empty() ? nullptr : hits.front().gameObject; at; at = at->Parent()) {
            if (at->GetComponent<AppLayerBaseView>()) {
                return at->Tag() == GuiTagName();
            }
        }
    } catch (const std::exception&) {
        // A failed raycast counts as a touch off the chrome.
    }
    return false;
}

// The midpoint is taken in pixels and converted once. Touches beyond the second are ignored.
engine::Vector2 ScreenHelper::GetPointBetweenFingers_Gui() const
{
    const engine::SceneObject* rect = screenRect_.Get();
    if (!rect) {
        return {};
    }
    const auto& touches = rect->GetScene().Touches();
    if (touches.size() >= 2) {
        return ScreenPosToGui((touches[0].position + touches[1].position) / 2);
    }
    return ScreenPosToGui(Core::Utils::InputUtils::GetInputPosition(rect->GetScene()));
}

// Works from two opposite corners, so the size is right only while the rectangle's sides run
// parallel to the axes of `space`. Without a space the results stay in world coordinates.
void ScreenHelper::Measure(const engine::RectTransform& rect, const engine::SceneObject* space, engine::Vector2& size,
                           engine::Vector2& corner)
{
    const auto corners = rect.GetWorldCorners();
    engine::Vector2 bottomLeft = corners[0];
    engine::Vector2 topRight = corners[2];
    if (space) {
        bottomLeft = space->Transform().InverseTransformPoint(bottomLeft);
        topRight = space->Transform().InverseTransformPoint(topRight);
    }
    size = {std::abs(bottomLeft.x - topRight.x), std::abs(bottomLeft.y - topRight.y)};
    corner = bottomLeft;
}

engine::Vector2 ScreenHelper::GetRectSize(const engine::RectTransform& rect) const
{
    engine::Vector2 size;
    engine::Vector2 corner;
    Measure(rect, screenRect_.Get(), size, corner);
    return size;
}

engine::Vector2 ScreenHelper::GetRectCenter(const engine::RectTransform& rect) const
{
    engine::Vector2 size;
    engine::Vector2 corner;
    Measure(rect, screenRect_.Get(), size, corner);
    return corner + size / 2;
}

// Same as GetRectCenter, but in the editor view's local coordinates when one is set, so the result
// is independent of that layer's zoom.
engine::Vector2 ScreenHelper::GetRectCenterEditorScale(const engine::RectTransform& rect) const
{
    engine::Vector2 size;
    engine::Vector2 corner;
    Measure(rect, editorView_ ? editorView_.Get() : screenRect_.Get(), size, corner);
    return corner + size / 2;
}

float ScreenHelper::PhysicalSizeInInches_ToPixels(float inches)
{
    return inches * Core::AndroidMetrics::ScreenDpi();
}

// Converts through inches, 25.4 mm each: 12.7 mm at 160 dpi gives 80 pixels.
float ScreenHelper::PhysicalSizeInMm_ToPixels(float mm)
{
    return PhysicalSizeInInches_ToPixels(mm) / 25.4F;
}

// Rounds down to whole units: with the default ratio of 0.25, a container of 150 by 90 gives 37 by
// 22.
GSize ScreenHelper::GetEntitySizeBasedOnRealDeviceSize(GSize containerSize) const
{
    return {std::trunc(containerSize.width * settings_.minControlSizeRatio.width),
            std::trunc(containerSize.height * settings_.minControlSizeRatio.height)};
}

// Both components carry the same factor, pixel height over pixel width: 1080 by 1920 gives about
// 1.78. A width of zero gives 0 instead of a division by zero.
GSize ScreenHelper::GetAspectModForOppositeOrientation() const
{
    const engine::Vector2 pixels = ScreenPixels();
    const float aspect = pixels.x == 0 ? 0 : pixels.y / pixels.x;
    return {aspect, aspect};
}

// `half` is half the allowed area, centred on the GUI origin. The overshoot is measured in screen
// units and added straight to the anchored position, so the rectangle's parent must share the
// screen's scale and axes. With half.x 180, a centre at 170 and a half width of 30, the right edge
// is at 200 and x drops by 20.
engine::Vector2 ScreenHelper::KeptInside(engine::RectTransform& rect, engine::Vector2 half, bool bottomToo) const
{
    const engine::Vector2 c = GetRectCenter(rect);
    const engine::Vector2 r = GetRectSize(rect) / 2;
    engine::Vector2 anchored = rect.AnchoredPosition();
    // One correction per axis: a rectangle too wide for the area and over both edges is aligned to
    // the left one.
    if (c.x - r.x < -half.x) {
        anchored.x += -(c.x - r.x) - half.x;
    } else if (c.x + r.x > half.x) {
        anchored.x -= c.x + r.x - half.x;
    }
    // The top edge takes precedence over the bottom, which is looked at only when the top fits and
    // the caller asked for it.
    if (c.y + r.y > half.y) {
        anchored.y -= c.y + r.y - half.y;
    } else if (bottomToo && c.y - r.y < -half.y) {
        anchored.y += -(c.y - r.y) - half.y;
    }
    return anchored;
}

engine::Vector2 ScreenHelper::GelOffscreenOffsetForRect(engine::RectTransform& rect) const
{
    // Measured unrotated, as the rectangle would stand.
    const float rotation = rect.LocalRotation();
    // Measure needs an unrotated rectangle, so the rotation is cleared for the measurement and put
    // back before returning; the caller sees no change.
    rect.SetLocalRotation(0);
    const engine::Vector2 result = KeptInside(rect, ScreenSize().ToVector2() / 2, false);
    rect.SetLocalRotation(rotation);
    return result;
}

// A positive customOffset is a margin on each side, since it comes off the half size. A rectangle
// hanging over the bottom edge isn't lifted.
void ScreenHelper::NormalizeGuiContent(engine::RectTransform& rect, engine::Vector2 customOffset) const
{
    rect.SetAnchoredPosition(KeptInside(rect, ScreenSize().ToVector2() / 2 - customOffset, false));
}

// The reduced area stays centred on the origin, so its opposite edges share each deduction
// equally. With a height of 640 and bars of 56 and 48, the vertical limits are 268 above and below
// the centre.
void ScreenHelper::NormalizeGuiContent_IncludeUiPanels(engine::RectTransform& rect, float xOffset) const
{
    const GSize size = ScreenSize();
    const engine::Vector2 area{size.width - xOffset, size.height - (settings_.actionBarHeight + settings_.toolBarHeight)};
    rect.SetAnchoredPosition(KeptInside(rect, area / 2, true));
}

} // namespace PVA::GUI
