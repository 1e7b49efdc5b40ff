/*
 * Draws an on/off switch beside a label's text and picks the object that each state attribute acts
 * on. ShowOn sets colour and side, FitToHeight sets sizes and the text's indent, and neither
 * relies on the other having run.
 */
#include "presentation/controlviews/ToggleSwitchView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

void ToggleSwitchView::RemapReferences(const engine::CloneMap& map)
{
    LabelView::RemapReferences(map);
    SwitchTrack = map.MapComponent(SwitchTrack.Get());
    SwitchKnob = map.Map(SwitchKnob.Get());
}

void ToggleSwitchView::ShowOn(bool on)
{
    on_ = on;
    if (engine::Image* track = SwitchTrack.Get()) {
        track->SetColor(on ? TrackOnColor : TrackOffColor);
    }
    if (engine::SceneObject* knob = SwitchKnob.Get()) {
        const float side = on ? 1.0F : 0.0F;
        // Anchor and pivot share the same x, so a zero position puts the knob's edge flush with
        // its parent's, whatever the knob's width.
        knob->Transform().SetAnchorMin({side, 0.5F});
        knob->Transform().SetAnchorMax({side, 0.5F});
        knob->Transform().SetPivot({side, 0.5F});
        knob->Transform().SetAnchoredPosition({0, 0});
    }
}

void ToggleSwitchView::FitToHeight(float height)
{
    // The knob's share of the control's height: a margin above and below it.
    constexpr float KnobShare = 0.6F;
    // With KnobMax 40, a height of 50 gives a knob of 30, a track of 54 by 18 and an indent of
    // SwitchPadding + 60; from a height of about 67 the knob stays at 40.
    const float knob = std::min(KnobMax, height * KnobShare);
    if (engine::Image* track = SwitchTrack.Get()) {
        track->Owner().Transform().SetSizeDelta({knob * 1.8F, knob * 0.6F});
        track->Owner().Transform().SetAnchoredPosition({SwitchPadding + knob * 0.1F, 0});
    }
    if (engine::SceneObject* thumb = SwitchKnob.Get()) {
        thumb->Transform().SetSizeDelta({knob, knob});
    }
    SetTextIndent(SwitchPadding + knob * 2);
}

engine::SceneObject* ToggleSwitchView::GetTargetObject(PropertyType property, AttributeType attribute) const
{
    // Both states resolve to the same objects. An attribute not listed below yields null and isn't
    // passed to LabelView.
    if (property != PropertyType::State0 && property != PropertyType::State1) {
        return LabelView::GetTargetObject(property, attribute);
    }
    switch (attribute) {
    case AttributeType::Color:
        return BackgroundProp.Get();
    case AttributeType::Size:
    case AttributeType::ImageSource:
    case AttributeType::ImageColor:
        return ImageSourceIconProp.Get();
    case AttributeType::Text:
        return TextProp.Get();
    default:
        return nullptr;
    }
}

} // namespace PVA::GUI
