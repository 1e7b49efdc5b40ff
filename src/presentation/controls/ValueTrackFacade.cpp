/*
 * Reads a track's value, range and orientation from the model and lays the track out for them.
 * LayOutTrack pins the filled part to the start of the track, TrackLength gives the room it has,
 * and FillTo resizes it along the same axis. FillTo relies on the anchors set by LayOutTrack, so
 * the layout has to come first. Methods that need the track go through Track() and do nothing, or
 * return zero or null, when it is missing.
 */
#include "presentation/controls/ValueTrackFacade.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/TrackReader.h"
#include "presentation/facades/FacadeTweens.h"
#include "presentation/controlviews/ProgressBarView.h"
#include "presentation/controlviews/TrackPropertyView.h"

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::Orientation;
using Core::Models::PropertyType;

ProgressBarView* ValueTrackFacade::ProgressViewOf(ControlView* view)
{
    return dynamic_cast<ProgressBarView*>(view);
}

TrackPropertyView* ValueTrackFacade::Track() const
{
    // The cast pointer is cached, so the current view is checked too: once the facade has no view,
    // the cached pointer is not followed.
    return progressView_ && GetControlView() ? progressView_->TrackProp.Get() : nullptr;
}

void ValueTrackFacade::Draw(Core::Models::GridPropType prop)
{
    // The tick marks wait for the initialisation's own draw, as the view's size and place do.
    if (!Track() || !IsDrawReady()) {
        return;
    }
    ControlFacade::Draw(prop);
    Track()->Draw(Core::Models::TrackReader::GetTicks(*Control()), ModelOrientation());
}

int ValueTrackFacade::ModelValue() const
{
    const auto track = Control()->GetProperty(PropertyType::Track);
    const auto value = track ? track->GetAttribute(AttributeType::NumericValue) : nullptr;
    return value ? value->ParseInt() : 0;
}

Core::Models::Range ValueTrackFacade::ModelRange() const
{
    const auto track = Control()->GetProperty(PropertyType::Track);
    const auto range = track ? track->GetAttribute(AttributeType::RangeValue) : nullptr;
    // The type is tested before the typed read, so a value of another type also gives the default
    // range.
    return range && range->GetValue()->Value.As<Core::Models::Range>() ? range->GetValue<Core::Models::Range>() : Core::Models::Range::Default;
}

Orientation ValueTrackFacade::ModelOrientation() const
{
    return Core::Models::TrackReader::GetOrientation(*Control());
}

void ValueTrackFacade::LayOutTrack(Orientation orientation)
{
    TrackPropertyView* track = Track();
    engine::Image* background = track ? track->Background.Get() : nullptr;
    engine::Image* foreground = track ? track->Foreground.Get() : nullptr;
    if (!background || !foreground) {
        return;
    }
    const TrackLook look = Look();
    const bool vertical = orientation == Orientation::Vertical;
    engine::RectTransform& b = background->Owner().Transform();
    // The thickness across the track: the look's width, or else the one the template has now. It
    // is read before the anchors change, because the rect depends on them.
    const float backgroundWidth = look.backgroundWidth.value_or(vertical ? b.GetRect().width : b.GetRect().height);
    b.SetAnchorMin(vertical ? engine::Vector2{0.5F, 0} : engine::Vector2{0, 0.5F});
    b.SetAnchorMax(vertical ? engine::Vector2{0.5F, 1} : engine::Vector2{1, 0.5F});
    b.SetAnchoredPosition({0, 0});
    // The anchors span the parent along the track, so a delta of 0 there means full length. A
    // vertical track 8 wide gets {8, 0}: 8 across and as tall as its parent.
    b.SetSizeDelta(vertical ? engine::Vector2{backgroundWidth, 0} : engine::Vector2{0, backgroundWidth});
    engine::RectTransform& f = foreground->Owner().Transform();
    // The fill's present length is saved before its anchors move and put back below, so a new
    // layout does not reset the shown value.
    const engine::Vector2 kept = f.GetRect().Size();
    const float foregroundWidth = look.foregroundWidth.value_or(backgroundWidth);
    const engine::Vector2 corner = vertical ? engine::Vector2{0.5F, 0} : engine::Vector2{0, 0.5F};
    // Both anchors and the pivot sit on one point, the bottom middle or the left middle. The size
    // delta is then the real size, and the fill grows away from that end only.
    f.SetAnchorMin(corner);
    f.SetAnchorMax(corner);
    f.SetPivot(corner);
    f.SetAnchoredPosition({0, 0});
    f.SetSizeDelta(vertical ? engine::Vector2{foregroundWidth, kept.y} : engine::Vector2{kept.x, foregroundWidth});
    if (look.roundCornerMultiplier) {
        background->SetPixelsPerUnitMultiplier(*look.roundCornerMultiplier);
        foreground->SetPixelsPerUnitMultiplier(*look.roundCornerMultiplier);
    }
}

// Measured on the background, which spans the full track, and not on the fill, whose length
// changes with the value.
float ValueTrackFacade::TrackLength(Orientation orientation) const
{
    const TrackPropertyView* track = Track();
    const engine::Image* background = track ? track->Background.Get() : nullptr;
    if (!background) {
        return 0;
    }
    const engine::Rect rect = background->Owner().Transform().GetRect();
    return orientation == Orientation::Vertical ? rect.height : rect.width;
}

// Only the axis along the track changes: a horizontal fill of {40, 8} sent to length 100 ends at
// {100, 8}. Callers must expect null when there is no filled part.
std::shared_ptr<engine::Tween> ValueTrackFacade::FillTo(float length, Orientation orientation, double seconds)
{
    TrackPropertyView* track = Track();
    engine::Image* foreground = track ? track->Foreground.Get() : nullptr;
    if (!foreground) {
        return nullptr;
    }
    engine::RectTransform& f = foreground->Owner().Transform();
    engine::Vector2 size = f.SizeDelta();
    (orientation == Orientation::Vertical ? size.y : size.x) = length;
    return FacadeTweens::SizeDelta(GetServices().tweens, f, size, seconds);
}

} // namespace PVA::GUI
