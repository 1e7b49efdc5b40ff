/*
 * Lays out tick marks along a track, renting them from a pool that copies a template image.
 * Initialize has to run before Draw, which does nothing without a pool. Each Draw returns the
 * marks on show and rents afresh, and Dispose returns them and empties the pool. ticks_ holds just
 * the marks now on loan.
 */
#include "presentation/controlviews/TrackPropertyView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "presentation/views/ComponentExtend.h"

namespace PVA::GUI {

using Core::Models::Orientation;

namespace {

// Pins both anchors to the middle of the bottom edge for a vertical track, or of the left edge for
// a horizontal one, so positions count from the track's start.
void Anchor(engine::RectTransform& rect, Orientation orientation)
{
    const engine::Vector2 anchor = orientation == Orientation::Vertical ? engine::Vector2{0.5F, 0} : engine::Vector2{0, 0.5F};
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
}

} // namespace

void TrackPropertyView::RemapReferences(const engine::CloneMap& map)
{
    Background = map.MapComponent(Background.Get());
    Foreground = map.MapComponent(Foreground.Get());
    TickMarkTemplate = map.MapComponent(TickMarkTemplate.Get());
}

void TrackPropertyView::Initialize()
{
    if (tickPool_) {
        tickPool_->Dispose();
    }
    engine::Image* tick = TickMarkTemplate.Get();
    // A pooled view is initialised at every rent; its emptied pool of the same template serves again.
    if (tickPool_ && tick && tickPool_->Template() == tick) {
        return;
    }
    // Reached when there is no pool yet, the template has changed or there is none; in the last
    // case the track stays without a pool.
    tickPool_.reset();
    if (tick) {
        tickPool_ = std::make_unique<Merrowin::Utils::ViewObjectPool<engine::Image>>(&Owner(), *tick, 0);
    }
}

void TrackPropertyView::ReturnTicks()
{
    for (const auto& tick : ticks_) {
        // A handle that yields null is skipped, and the list is cleared in any case.
        if (engine::Image* image = tick.Get(); image && tickPool_) {
            tickPool_->Return(*image);
        }
    }
    ticks_.clear();
}

void TrackPropertyView::SetTickMarkTemplateLayout(Orientation orientation)
{
    if (engine::Image* tick = TickMarkTemplate.Get()) {
        Anchor(tick->Owner().Transform(), orientation);
    }
    // Draw calls this with ticks_ already emptied, so there it turns only the template; a direct
    // call also re-anchors the marks on show but leaves their positions alone.
    for (const auto& each : ticks_) {
        if (engine::Image* tick = each.Get()) {
            Anchor(tick->Owner().Transform(), orientation);
        }
    }
}

engine::Vector2 TrackPropertyView::GetRectSize() const
{
    const engine::Image* background = Background.Get();
    if (!background) {
        return {};
    }
    const engine::Rect rect = background->Owner().Transform().GetRect();
    return {rect.width, rect.height};
}

void TrackPropertyView::Draw(int ticks, Orientation orientation)
{
    engine::Image* tickTemplate = TickMarkTemplate.Get();
    if (ComponentExtend::IsDisposed(tickTemplate) || !tickPool_) {
        return;
    }
    tickTemplate->Owner().SetActive(false);
    ReturnTicks();
    SetTickMarkTemplateLayout(orientation);
    // The old marks are already back in the pool, so a count of 0 or 1 leaves the track bare; 1
    // would also make the divisor below zero.
    if (ticks < 2) {
        return;
    }
    const float w = tickTemplate->Owner().Transform().SizeDelta().x;
    const engine::Vector2 size = GetRectSize();
    const float length = orientation == Orientation::Horizontal ? size.x : size.y;
    for (int i = 0; i < ticks; ++i) {
        engine::Image& tick = tickPool_->Rent();
        tick.Owner().SetActive(true);
        ticks_.emplace_back(&tick);
        Anchor(tick.Owner().Transform(), orientation);
        // With w = 4, length 116 and 5 ticks, the marks stand at 8, 33, 58, 83 and 108.
        const float a = 2 * w + static_cast<float>(i) * (length - 4 * w) / static_cast<float>(ticks - 1);
        tick.Owner().Transform().SetAnchoredPosition(orientation == Orientation::Vertical ? engine::Vector2{0, a} : engine::Vector2{a, 0});
    }
}

void TrackPropertyView::Dispose()
{
    // The marks go back first, so that disposing of the pool covers them too.
    ReturnTicks();
    if (tickPool_) {
        tickPool_->Dispose();
    }
}

} // namespace PVA::GUI
