/*
 * Turns a slider's value into thumb and fill positions, and a finger's position back into a value.
 * StartSliding sets up a job that runs SlideFrame at the end of each frame; a picked point passes
 * through ValueAtFraction and, with tick marks, SnapToTicks to Commit, which writes the model,
 * realigns the view and raises the Slide action. EndSliding drops the job on pointer up, when no
 * touch is left, or on Dispose. The model's IsSliding flag ties these steps together and keeps a
 * running slide from being started twice.
 */
#include "presentation/controls/SliderFacade.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/SliderModel.h"
#include "model/controls/kinds/TrackReader.h"
#include "model/events/ControlEvents.h"
#include "model/values/AttributeValue.h"
#include "presentation/facades/FacadeTweens.h"
#include "presentation/views/ISliderTooltipService.h"
#include "presentation/controlviews/SliderView.h"
#include "presentation/controlviews/ThumbPropertyView.h"
#include "presentation/controlviews/TrackPropertyView.h"
#include "toolkit/theme/ControlSliderUiSettings.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::Orientation;
using Core::Models::PropertyType;
using Core::Models::Range;

namespace {

constexpr double MoveSeconds = 0.1;

// The bounds are put in order first, because std::clamp requires a low bound no greater than the
// high one. In a range of 0 to 10, 12.7 gives 10 and 7.9 gives 7.
int Clamp(double value, Range range)
{
    const double low = std::min(range.Min, range.Max);
    const double high = std::max(range.Min, range.Max);
    return static_cast<int>(std::trunc(std::clamp(value, low, high)));
}

} // namespace

SliderView* SliderFacade::SliderViewOf(ControlView* view)
{
    return dynamic_cast<SliderView*>(view);
}

Core::Models::SliderModel* SliderFacade::SliderModelOf(Core::Models::ControlModel* model)
{
    return dynamic_cast<Core::Models::SliderModel*>(model);
}

// The cached pointer is handed out only while the base still has a view, so callers test for null
// instead of reaching a view that is gone.
SliderView* SliderFacade::View() const
{
    return GetControlView() ? sliderView_ : nullptr;
}

void SliderFacade::Initialize()
{
    ControlFacade::Initialize();
    InitializeLayout();
    if (!alignsOnDraw_) {
        // No track was laid out: align once, as the draws above would have.
        alignsOnDraw_ = true;
        AlignLayoutWithValue();
    }
    SliderView* view = View();
    // Decided once: a slider built in the editor is not slid.
    if (!view || CurrentAppMode() != AppModeType::View) {
        return;
    }
    // These two subscriptions go into Disposables, while the thumb's callback below is cleared by
    // hand in Dispose. Should one press arrive through both the view and the thumb, the second
    // StartSliding finds IsSliding set and returns.
    Disposables().Add(view->Command(ControlView::Pointer::Down).Subscribe([this](engine::PointerEventData*) { StartSliding(); }));
    Disposables().Add(view->Command(ControlView::Pointer::Up).Subscribe([this](engine::PointerEventData*) { EndSliding(); }));
    if (ThumbPropertyView* thumb = view->ThumbProp.Get()) {
        thumb->SubscribeToClickDown([this] { StartSliding(); });
    }
}

// Without a theme the look keeps its defaults, and the thumb's size is applied in InitializeLayout
// only if one is given.
ValueTrackFacade::TrackLook SliderFacade::Look() const
{
    TrackLook look;
    if (const auto* theme = ControlSliderUiSettings::Instance()) {
        look.backgroundWidth = theme->GetSliderBackgroundWidth();
        look.foregroundWidth = theme->GetSliderForegroundWidth();
        look.roundCornerMultiplier = theme->GetSliderRoundCornerMultiplier();
        look.thumbSize = theme->GetThumbSize();
    }
    return look;
}

void SliderFacade::Draw(Core::Models::GridPropType prop)
{
    ValueTrackFacade::Draw(prop);
    if (alignsOnDraw_) {
        AlignLayoutWithValue();
    }
}

void SliderFacade::InitializeLayout()
{
    SliderView* view = View();
    if (!view || !sliderModel_) {
        return;
    }
    // Set before the draw that ends this method, since that draw is what moves the thumb and the
    // fill to the value.
    alignsOnDraw_ = true;
    const Orientation orientation = ModelOrientation();
    LayOutTrack(orientation);
    if (TrackPropertyView* track = Track()) {
        track->SetTickMarkTemplateLayout(orientation);
    }
    if (ThumbPropertyView* thumb = view->ThumbProp.Get()) {
        engine::RectTransform& rect = thumb->Owner().Transform();
        // The thumb is anchored at the start of its axis, bottom centre or left centre, so its
        // anchored position along that axis is simply the distance travelled.
        const engine::Vector2 anchor = orientation == Orientation::Vertical ? engine::Vector2{0.5F, 0} : engine::Vector2{0, 0.5F};
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetAnchoredPosition({0, 0});
        // The fill starts where the thumb does, not at the template's length, so both move
        // together to the value instead of the fill shrinking past a thumb already at rest.
        FacadeTweens::Stop(trackSizeTweener_);
        trackSizeTweener_ = FillTo(0, orientation, 0);
        if (const auto size = Look().thumbSize) {
            rect.SetSizeDelta(*size);
        }
        // The track ends half a thumb inside the control at each end, so the thumb never leaves it.
        if (TrackPropertyView* track = Track()) {
            engine::RectTransform& line = track->Owner().Transform();
            const bool vertical = orientation == Orientation::Vertical;
            // Measured before the anchors change, as they alter the rectangle. The shorter side is
            // taken as the thickness, whichever way the template's track lies.
            const engine::Rect now = line.GetRect();
            const float thickness = std::min(now.width, now.height);
            const float extent = vertical ? rect.SizeDelta().y : rect.SizeDelta().x;
            line.SetAnchorMin(vertical ? engine::Vector2{0.5F, 0} : engine::Vector2{0, 0.5F});
            line.SetAnchorMax(vertical ? engine::Vector2{0.5F, 1} : engine::Vector2{1, 0.5F});
            // With anchors stretched over the parent, a negative size delta shortens the track: a
            // thumb 40 long in a parent of 300 leaves a track of 260.
            line.SetSizeDelta(vertical ? engine::Vector2{thickness, -extent} : engine::Vector2{-extent, thickness});
        }
    }
    Draw(Core::Models::GridPropType::All);
}

void SliderFacade::AlignLayoutWithValue(std::optional<int> value, std::optional<Orientation> orientation, std::optional<Range> range)
{
    SliderView* view = View();
    if (!view) {
        return;
    }
    const int shown = value.value_or(ModelValue());
    const Range bounds = range.value_or(ModelRange());
    const Orientation axis = orientation.value_or(ModelOrientation());
    if (axis != Orientation::Vertical && axis != Orientation::Horizontal) {
        return;
    }
    // An empty range (Max = Min) shows the start of the track instead of dividing by zero.
    const float span = bounds.Max - bounds.Min;
    // For a range of 10 to 50, a value of 20 gives 10 / 40 = 0.25, so on a track 200 long the
    // thumb goes to 50. Values outside the range stop at the ends.
    const float fraction = span > 0 ? std::clamp((static_cast<float>(shown) - bounds.Min) / span, 0.0F, 1.0F) : 0.0F;
    const float p = fraction * TrackLength(axis);
    FacadeTweens::Stop(thumbPositionTweener_);
    if (ThumbPropertyView* thumb = view->ThumbProp.Get()) {
        engine::RectTransform& rect = thumb->Owner().Transform();
        // Only the coordinate along the axis is replaced; the other keeps its current value.
        engine::Vector2 position = rect.AnchoredPosition();
        (axis == Orientation::Vertical ? position.y : position.x) = p;
        thumbPositionTweener_ = FacadeTweens::AnchoredPosition(GetServices().tweens, rect, position, MoveSeconds);
    }
    FacadeTweens::Stop(trackSizeTweener_);
    // Uses the same target and duration as the thumb, so the end of the fill travels with it.
    trackSizeTweener_ = FillTo(p, axis, MoveSeconds);
}

// In a range of 0 to 10, a fraction of 0.37 gives 3. A finger past the end, say at 1.2, gives 12
// before clamping and 10 after.
int SliderFacade::ValueAtFraction(float fraction, Range range)
{
    return Clamp(std::trunc(range.Min + fraction * (range.Max - range.Min)), range);
}

// With 6 ticks and a Max of 100 the step is 20: a value of 47 lies at 2.35 steps and becomes 40,
// and the tie at 50 (2.5 steps) also goes to 40. With fewer than two ticks there is no step and
// the value is only clamped.
int SliderFacade::SnapToTicks(int value, int ticks, Range range)
{
    const double step = ticks > 1 ? range.Max / static_cast<double>(ticks - 1) : 0;
    if (step <= 0) {
        return Clamp(value, range);
    }
    // std::nearbyint rounds ties to even under the default rounding mode.
    return Clamp(std::trunc(step * std::nearbyint(value / step)), range);
}

void SliderFacade::SetPinPositionUnderFinger(engine::Vector2 screenPoint)
{
    TrackPropertyView* track = Track();
    if (!track) {
        return;
    }
    const engine::RectTransform& rect = track->Owner().Transform();
    const auto local = rect.ScreenPointToLocal(screenPoint);
    const engine::Rect bounds = rect.GetRect();
    if (!local) {
        return;
    }
    const Orientation axis = ModelOrientation();
    const Range range = ModelRange();
    const int current = ModelValue();
    float fraction = 0;
    if (axis == Orientation::Horizontal && bounds.width > 0) {
        // The local point is counted from the middle of the track, so half the length is added: on
        // a width of 200, an x of -50 gives 0.25.
        fraction = (bounds.width / 2 + local->x) / bounds.width;
    } else if (axis == Orientation::Vertical && bounds.height > 0) {
        fraction = (bounds.height / 2 + local->y) / bounds.height;
    }
    const int candidate = ValueAtFraction(fraction, range);
    // An unchanged value ends here, so a finger resting on it neither writes the model nor sends
    // an action.
    if (candidate == current) {
        return;
    }
    const int ticks = Core::Models::TrackReader::GetTicks(*Control());
    if (ticks > 1) {
        const int snapped = SnapToTicks(candidate, ticks, range);
        // Compared again after snapping, because a new candidate can fall back on the current
        // mark: with marks every 25 and a current value of 50, a candidate of 55 snaps to 50 and
        // nothing is sent.
        if (snapped != current) {
            Commit(snapped);
        }
        return;
    }
    Commit(candidate);
}

void SliderFacade::Commit(int value)
{
    const auto track = Control()->GetProperty(PropertyType::Track);
    if (const auto attribute = track ? track->GetAttribute(AttributeType::NumericValue) : nullptr) {
        attribute->SetValue(std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(value)), true);
    }
    // The value is passed in rather than read back, so the thumb moves even if the model has no
    // attribute to store it in.
    AlignLayoutWithValue(value);
    // IsSliding is false without a model, which makes the use of sliderModel_ below valid.
    if (auto* tooltips = ISliderTooltipService::Instance(); tooltips && IsSliding()) {
        tooltips->UpdateLabelValue(sliderModel_->GetOrientation(), std::to_string(value));
    }
    Core::Signals::ControlActionEvent::Invoke({Control(), Core::Models::ActionType::Slide, Core::Signals::AnyObject(value)});
}

bool SliderFacade::IsSliding() const
{
    return sliderModel_ && sliderModel_->IsSliding;
}

void SliderFacade::StartSliding()
{
    const ControlView* view = GetControlView();
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    if (!view || !scheduler || IsSliding()) {
        return;
    }
    // Set before the first pick below, because Commit updates the label only during a slide.
    if (sliderModel_) {
        sliderModel_->IsSliding = true;
    }
    // The value label beside the thumb while the finger is down, lent by the GUI shell.
    const ThumbPropertyView* thumb = View() ? View()->ThumbProp.Get() : nullptr;
    // Rent stands last in the condition, so a label is borrowed only once the thumb, the model and
    // the wish to show it are established.
    if (auto* tooltips = ISliderTooltipService::Instance(); tooltips && thumb && sliderModel_ && sliderModel_->CanDisplayValueLabel() &&
                                                            tooltips->Rent(thumb->Owner(), *sliderModel_, sliderModel_->GetOrientation())) {
        tooltips->UpdateLabelValue(sliderModel_->GetOrientation(), std::to_string(ModelValue()));
    }
    const auto& touches = view->GetScene().Touches();
    // The value under the finger is picked at once, so a tap without any movement counts too.
    if (!touches.empty()) {
        SetPinPositionUnderFinger(touches.front().position);
        cachedUserInputPos_ = touches.front().position;
    }
    slideJob_ = scheduler->EveryEndOfFrame([this] { SlideFrame(); });
}

void SliderFacade::SlideFrame()
{
    const ControlView* view = GetControlView();
    const auto* touches = view ? &view->GetScene().Touches() : nullptr;
    // The slide also ends here when the touches are gone, without relying on a pointer-up event.
    if (!touches || touches->empty()) {
        EndSliding();
        return;
    }
    const engine::Vector2 finger = touches->front().position;
    if (!cachedUserInputPos_ || (finger - *cachedUserInputPos_).SqrMagnitude() >= 1e-10F) {
        SetPinPositionUnderFinger(finger);
    }
}

void SliderFacade::EndSliding()
{
    // Must run before the flag is cleared below: IsSliding shows that a slide is open, so a
    // repeated EndSliding does not return the label twice.
    if (auto* tooltips = ISliderTooltipService::Instance(); tooltips && IsSliding() && sliderModel_->CanDisplayValueLabel()) {
        tooltips->Return(sliderModel_->GetOrientation());
    }
    slideJob_ = {};
    cachedUserInputPos_.reset();
    if (sliderModel_) {
        sliderModel_->IsSliding = false;
    }
}

void SliderFacade::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    // Comes first, while the view and model are still in place, and drops the frame job, whose
    // callback uses this object.
    EndSliding();
    FacadeTweens::Stop(thumbPositionTweener_);
    FacadeTweens::Stop(trackSizeTweener_);
    if (SliderView* view = View()) {
        if (ThumbPropertyView* thumb = view->ThumbProp.Get()) {
            // Empty callbacks replace the thumb's handlers, since the one set in Initialize
            // captures this facade and would outlive it on a view that is kept.
            thumb->SubscribeToClickDown({});
            thumb->SubscribeToClickUp({});
        }
    }
    ValueTrackFacade::Dispose();
}

} // namespace PVA::GUI
