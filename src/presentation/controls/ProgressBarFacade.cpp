/*
 * Keeps the filled part of a progress bar in step with its value. AlignLayoutWithValue animates
 * towards a value over the time since the previous alignment, while Draw steps in only when the
 * track's length has changed and then fits the fill at once. Both end in FillFor, which records
 * the length it used and replaces the running tween.
 */
#include "presentation/controls/ProgressBarFacade.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/tween/Tween.h"
#include "model/controls/kinds/ProgressBarModel.h"
#include "presentation/facades/FacadeTweens.h"
#include "presentation/controlviews/ProgressBarView.h"
#include "toolkit/theme/ControlProgressBarUiSettings.h"

#include <algorithm>

namespace PVA::GUI {

using Core::Models::Orientation;
using Core::Models::Range;

std::chrono::nanoseconds ProgressBarFacade::Now() const
{
    const engine::Scheduler* scheduler = engine::Scheduler::Current();
    return scheduler ? std::chrono::duration_cast<std::chrono::nanoseconds>(scheduler->Time()) : std::chrono::nanoseconds{};
}

void ProgressBarFacade::Initialize()
{
    // Set before anything can align, so the first animation is timed from here and not from zero,
    // which could stretch it to the full 2 seconds.
    lastUpdateTime_ = Now();
    ControlFacade::Initialize();
    InitializeLayout();
}

ValueTrackFacade::TrackLook ProgressBarFacade::Look() const
{
    TrackLook look;
    if (const auto* theme = ControlProgressBarUiSettings::Instance()) {
        look.backgroundWidth = theme->GetSliderBackgroundWidth();
        look.foregroundWidth = theme->GetSliderForegroundWidth();
        look.roundCornerMultiplier = theme->GetSliderRoundCornerMultiplier();
    }
    return look;
}

void ProgressBarFacade::InitializeLayout()
{
    if (!std::dynamic_pointer_cast<Core::Models::ProgressBarModel>(Control())) {
        return;
    }
    LayOutTrack(ModelOrientation());
    // On the first run no length is recorded yet, so this draw leaves the fill alone and the
    // alignment below sets it.
    Draw(Core::Models::GridPropType::All);
    AlignLayoutWithValue();
}

void ProgressBarFacade::AlignLayoutWithValue(std::optional<int> value, std::optional<Orientation> orientation, std::optional<Range> range)
{
    if (!dynamic_cast<ProgressBarView*>(GetControlView())) {
        return;
    }
    const int shown = value.value_or(ModelValue());
    const Range bounds = range.value_or(ModelRange());
    const Orientation axis = orientation.value_or(ModelOrientation());
    const auto now = Now();
    // An update 0.5 s after the last one animates for 0.5 s; after a pause of 10 s it takes 2 s.
    const double seconds = std::min(2.0, std::chrono::duration<double>(now - lastUpdateTime_).count());
    lastUpdateTime_ = now;
    FillFor(shown, bounds, axis, seconds);
}

void ProgressBarFacade::Draw(Core::Models::GridPropType prop)
{
    ValueTrackFacade::Draw(prop);
    if (!alignedLength_ || !dynamic_cast<ProgressBarView*>(GetControlView())) {
        return;
    }
    const Orientation axis = ModelOrientation();
    // A redraw at an unchanged length must not refit, or it would cut short the animation under
    // way.
    if (TrackLength(axis) != *alignedLength_) {
        FillFor(ModelValue(), ModelRange(), axis, 0);
    }
}

// With a value of 30, a Max of 120 and a track 200 long, the fraction is 0.25 and the fill 50. A
// value above Max fills the whole track.
void ProgressBarFacade::FillFor(int shown, Range bounds, Orientation axis, double seconds)
{
    // A range without a positive Max shows an empty track instead of dividing by zero.
    const float fraction = bounds.Max > 0 ? std::clamp(static_cast<float>(shown) / bounds.Max, 0.0F, 1.0F) : 0.0F;
    alignedLength_ = TrackLength(axis);
    FacadeTweens::Stop(fillTween_);
    fillTween_ = FillTo(fraction * *alignedLength_, axis, seconds);
    if (fillTween_ && axis == Orientation::Horizontal) {
        fillTween_->SetEase(engine::Ease::InOutSine);
    }
}

void ProgressBarFacade::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    // Stopped before the base is disposed, so the tween does not go on resizing a view that is
    // being given up.
    FacadeTweens::Stop(fillTween_);
    ValueTrackFacade::Dispose();
}

} // namespace PVA::GUI
