/*
 * Shows one channel of the picker's colour as a coloured track with a handle, and turns a pointer
 * position into a value for that channel. The slider stores no value: SetFromScreen passes it to
 * the picker, whose change signal then calls Redraw. All sliders listen to that signal, because a
 * change in one channel also alters the colours along other tracks.
 */
#include "panels/colors/ColorSlider.h"

#include "engine/scene/Image.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utils/ColorUtility.h"
#include "panels/colors/ColorGradient.h"
#include "panels/colors/ColorPickerView.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using MerrowinLab::Utils::ColorUtility;

// How many colours a track shows along its length.
constexpr int TrackSteps = 64;

// Gives the colour the picker would take at place t, with the other channels left alone. For (1,
// 0.5, 0) the green track runs from red to yellow. Hue is the exception: it uses full saturation
// and value, so its track stays a rainbow even for grey or black.
engine::Color ColorAlong(const ColorPickerView& picker, ColorChannel channel, float t)
{
    const auto c = picker.CurrentColor();
    const ColorUtility::Hsv hsv{picker.GetValue(ColorChannel::H), picker.GetValue(ColorChannel::S), picker.GetValue(ColorChannel::V)};
    switch (channel) {
    case ColorChannel::R: return {t, c.g, c.b, 1};
    case ColorChannel::G: return {c.r, t, c.b, 1};
    case ColorChannel::B: return {c.r, c.g, t, 1};
    case ColorChannel::A: return {c.r, c.g, c.b, t};
    case ColorChannel::H: return ColorUtility::HSVToRGB({t, 1, 1});
    case ColorChannel::S: return ColorUtility::HSVToRGB({hsv.h, t, hsv.v});
    case ColorChannel::V: return ColorUtility::HSVToRGB({hsv.h, hsv.s, t});
    }
    return c;
}

} // namespace

ColorSlider& ColorSlider::Build(engine::Scene& scene, engine::SceneObject& parent, ColorPickerView& picker, ColorChannel channel, const char* caption)
{
    auto& row = PanelViewParts::Stretch(scene, caption, parent);
    auto& name = GuiRect::Create(scene, "Caption", row, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {ThemeRules::Px(20), 0});
    auto& label = PanelViewParts::Label(name, caption, engine::TextAnchor::MiddleLeft);
    label.SetFontSize(ThemeRules::Font(14));
    label.SetColor(ThemeRules::GlobalLabelColor(InteractableComponentStateType::Enabled));
    // A dark frame behind the track, so a light or clear end still reads as part of it.
    auto& frame = PanelViewParts::Stretch(scene, "Frame", row);
    frame.Transform().SetOffsetMin({ThemeRules::Px(24), ThemeRules::Px(6)});
    frame.Transform().SetOffsetMax({0, -ThemeRules::Px(6)});
    PanelViewParts::Fill(frame, {0.1f, 0.11f, 0.13f, 1});
    auto& trackObject = PanelViewParts::Stretch(scene, "Track", frame);
    // The component sits on the track, not on the row, so the track's own width is the range from
    // 0 to 1 and the caption stays outside it.
    auto& slider = trackObject.AddComponent<ColorSlider>();
    slider.picker_ = &picker;
    slider.channel_ = channel;
    slider.track_ = &PanelViewParts::Fill(trackObject, {1, 1, 1, 1});
    slider.handle_ = &GuiRect::Create(scene, "Handle", trackObject, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {ThemeRules::Px(6), ThemeRules::Px(8)});
    // Handle and inner part ignore the pointer, so a press on them reaches the track below.
    PanelViewParts::Fill(*slider.handle_, {0.1f, 0.11f, 0.13f, 1}).SetRaycastTarget(false);
    auto& inner = PanelViewParts::Stretch(scene, "Inner", *slider.handle_);
    inner.Transform().SetOffsetMin({ThemeRules::Px(1.5f), ThemeRules::Px(1.5f)});
    inner.Transform().SetOffsetMax({-ThemeRules::Px(1.5f), -ThemeRules::Px(1.5f)});
    PanelViewParts::Fill(inner, {1, 1, 1, 1}).SetRaycastTarget(false);
    slider.changed_ = picker.onValueChanged.Subscribe([&slider](engine::Color) { slider.Redraw(); });
    return slider;
}

void ColorSlider::SetFromScreen(engine::Vector2 screen)
{
    const auto local = Owner().Transform().ScreenPointToLocal(screen);
    const auto rect = Owner().Transform().GetRect();
    // Covers a point that cannot be mapped and a track without width, which would mean a division
    // by zero.
    if (!local || rect.width <= 0) {
        return;
    }
    // Measured from the track's left edge: with rect.x at -100 and a width of 200, a local x of 50
    // gives 0.75. Dragging past an end holds the value at that end.
    picker_->AssignColor(channel_, std::clamp((local->x - rect.x) / rect.width, 0.0f, 1.0f));
}

void ColorSlider::Redraw()
{
    const auto* picker = picker_;
    const auto channel = channel_;
    track_->SetSprite(ColorGradient::Make(TrackSteps, 1, [picker, channel](float x, float) { return ColorAlong(*picker, channel, x); }));
    const float value = picker_->GetValue(channel_);
    auto& rect = handle_->Transform();
    // Anchors are fractions of the track, so the handle keeps its place when the track is resized.
    // A value of 0.25 centres it a quarter of the way along.
    rect.SetAnchorMin({value, 0});
    rect.SetAnchorMax({value, 1});
}

} // namespace PVA::GUI
