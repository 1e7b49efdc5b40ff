/*
 * Measures the strip of equal tabs against its viewport and brings it to rest on whole multiples
 * of one cell. Measure takes the geometry, RestFor turns a wanted offset into a resting one, and
 * MoveTo only records a move, which Update then plays frame by frame. Offsets grow as the content
 * goes left; resting ones run from 0 to steps * cell. A Strip is a snapshot and goes stale once
 * the layout changes.
 */
#include "shell/toolbar/ToolBarScrollSnap.h"

#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "toolkit/ScrollRectExtend.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {
namespace {

// Lengths below this are taken as equal: layout rounding, not a cut tab.
constexpr float Slack = 0.5F;

} // namespace

engine::ScrollRect* ToolBarScrollSnap::Scroll() const { return Owner().GetComponent<engine::ScrollRect>(); }

engine::GridLayoutGroup* ToolBarScrollSnap::Grid() const
{
    engine::ScrollRect* scroll = Scroll();
    engine::SceneObject* content = scroll ? scroll->Content() : nullptr;
    return content ? content->GetComponent<engine::GridLayoutGroup>() : nullptr;
}

std::optional<ToolBarScrollSnap::Strip> ToolBarScrollSnap::Measure() const
{
    engine::ScrollRect* scroll = Scroll();
    engine::GridLayoutGroup* grid = Grid();
    if (!scroll || !grid || !scroll->Content()) {
        return std::nullopt;
    }
    Strip strip;
    strip.cell = grid->CellSize().x + grid->Spacing().x;
    // The cell is a divisor here and in RestFor, so a grid without a usable cell size counts as
    // not measurable.
    if (strip.cell <= Slack) {
        return std::nullopt;
    }
    const engine::RectTransform& view = Owner().Transform();
    const auto content = Core::Utils::ScrollRectExtend::TransformBoundsTo(&scroll->Content()->Transform(), view);
    const engine::Rect viewRect = view.GetRect();
    strip.view = viewRect.width;
    strip.contentLeft = content.Min().x;
    strip.offset = viewRect.x - strip.contentLeft;
    // The tabs' own width, without the room this gave the end before.
    const float hidden = content.Size().x - grid->Padding().right - strip.view;
    if (hidden > Slack) {
        // With cells of 100, a view of 350 and 600 of tabs, 250 is hidden: 3 steps and 50 of end
        // room. The 0.01 keeps a rounding excess, such as 2.005 cells, from adding a step.
        strip.steps = static_cast<int>(std::ceil(hidden / strip.cell - 0.01F));
        strip.endRoom = std::max(0.0F, strip.steps * strip.cell - hidden);
    }
    return strip;
}

bool ToolBarScrollSnap::FitEnd(const Strip& strip) const
{
    engine::GridLayoutGroup* grid = Grid();
    // Update asks this each frame, so room that already fits must not trigger another layout pass.
    // After true the caller's strip is out of date and has to be measured again.
    if (!grid || std::fabs(grid->Padding().right - strip.endRoom) < Slack) {
        return false;
    }
    auto padding = grid->Padding();
    padding.right = strip.endRoom;
    grid->SetPadding(padding);
    GetScene().ForceUpdateCanvases();
    return true;
}

float ToolBarScrollSnap::RestFor(const Strip& strip, float wanted) const
{
    float whole = std::round(wanted / strip.cell);
    engine::SceneObject* kept = _kept.Get();
    engine::ScrollRect* scroll = Scroll();
    // A kept tab that was hidden or moved out of the content no longer counts, and the wanted
    // offset decides.
    if (kept && kept->ActiveInHierarchy() && scroll && kept->Parent() == scroll->Content()) {
        const auto tab = Core::Utils::ScrollRectExtend::TransformBoundsTo(&kept->Transform(), Owner().Transform());
        const float index = std::round((tab.Min().x - strip.contentLeft) / strip.cell);
        const float shown = strip.view / strip.cell;
        // From the first rest that shows the tab's right edge to the one starting at it.
        const float first = std::ceil(index + 1 - shown - 0.01F);
        // With cells of 100 and a view of 350, tab 3 may rest from step 1 to 3; the middle gives
        // round(1.75) = 2, so offset 200. A view narrower than a cell puts first past index, a
        // range clamp cannot take, and the tab's left edge wins.
        whole = first > index ? index : std::clamp(std::round(index + 0.5F - shown / 2), first, index);
    }
    return std::clamp(whole, 0.0F, static_cast<float>(strip.steps)) * strip.cell;
}

void ToolBarScrollSnap::SetOffset(const Strip& strip, float offset) const
{
    engine::ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->Content()) {
        return;
    }
    engine::RectTransform& content = scroll->Content()->Transform();
    auto position = content.AnchoredPosition();
    // Shifts by the difference, so the strip must hold the current offset: going from 120 to 200
    // moves the content 80 to the left.
    position.x += strip.offset - offset;
    content.SetAnchoredPosition(position);
}

void ToolBarScrollSnap::MoveTo(float from, float target)
{
    _moving = std::fabs(target - from) > Slack;
    _from = from;
    _to = target;
    _elapsed = 0;
}

std::optional<ToolBarScrollSnap::Strip> ToolBarScrollSnap::MeasureAtRest()
{
    // Tabs may just have been added or swapped, and their bounds are only right after a layout
    // pass.
    GetScene().ForceUpdateCanvases();
    auto strip = Measure();
    if (strip && FitEnd(*strip)) {
        strip = Measure();
    }
    if (engine::ScrollRect* scroll = Scroll()) {
        scroll->StopMovement();
    }
    return strip;
}

void ToolBarScrollSnap::KeepInSight(engine::SceneObject& tab)
{
    // Kept even when nothing can be measured yet; Update then brings the tab into sight once the
    // strip lies still.
    _kept = engine::ObjectHandle(&tab);
    if (const auto strip = MeasureAtRest()) {
        MoveTo(strip->offset, RestFor(*strip, strip->offset));
    }
}

void ToolBarScrollSnap::GlideToStart()
{
    // A tab still kept would pull the target away from the start, as Update passes it through
    // RestFor.
    Release();
    const auto strip = MeasureAtRest();
    if (!strip) {
        return;
    }
    const float middle = strip->steps * strip->cell / 2;
    SetOffset(*strip, middle);
    MoveTo(middle, 0);
}

void ToolBarScrollSnap::Release()
{
    _kept = {};
    _moving = false;
}

void ToolBarScrollSnap::OnBeginDrag(engine::PointerEventData&)
{
    // The finger takes the strip from wherever it is going.
    Release();
}

void ToolBarScrollSnap::OnEndDrag(engine::PointerEventData&)
{
    engine::ScrollRect* scroll = Scroll();
    const auto strip = Measure();
    if (!scroll || !strip) {
        return;
    }
    // The inertia's velocity falls by the rate each second: it would travel v / ln(1 / rate) in all.
    const float rate = scroll->DecelerationRate();
    // A leftward fling has a negative velocity and adds to the offset: -500 at a rate of 0.135
    // glides about 250 further. Rates of 0 and 1 are left out because their logarithm gives no
    // usable divisor.
    const float glide = scroll->Inertia() && rate > 0 && rate < 1 ? -scroll->Velocity().x / -std::log(rate) : 0.0F;
    scroll->StopMovement();
    MoveTo(strip->offset, RestFor(*strip, strip->offset + glide));
}

void ToolBarScrollSnap::Update()
{
    engine::ScrollRect* scroll = Scroll();
    auto strip = Measure();
    if (!scroll || !strip) {
        return;
    }
    if (FitEnd(*strip)) {
        strip = Measure();
    }
    if (scroll->IsDragging()) {
        _moving = false;
        _lastOffset = strip->offset;
        return;
    }
    if (_moving) {
        _elapsed += static_cast<float>(GetScene().UnscaledDeltaSeconds());
        const float t = std::clamp(_elapsed / Duration, 0.0F, 1.0F);
        // The strip may have narrowed or turned meanwhile: the end is taken again.
        _to = RestFor(*strip, _to);
        SetOffset(*strip, _from + (_to - _from) * t);
        _moving = t < 1;
        // Cleared so that the strip must lie still across two fresh frames before it is snapped
        // again.
        _lastOffset.reset();
        return;
    }
    // Something else moving the strip (a fling's inertia, a position set from outside) finishes first.
    const bool still = _lastOffset && std::fabs(*_lastOffset - strip->offset) < 0.01F && scroll->Velocity().x == 0;
    _lastOffset = strip->offset;
    if (still) {
        MoveTo(strip->offset, RestFor(*strip, strip->offset));
    }
}

} // namespace PVA::GUI
