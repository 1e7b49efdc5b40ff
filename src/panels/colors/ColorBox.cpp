/*
 * Turns touches in a square into saturation and value and shows the picker's current colour there.
 * A touch goes to the picker through SetFromScreen; the handle moves only in Redraw, which runs on
 * the picker's change event, so changes made elsewhere show up here too.
 */
#include "panels/colors/ColorBox.h"

#include "engine/scene/Image.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utils/ColorUtility.h"
#include "panels/colors/ColorGradient.h"
#include "panels/colors/ColorPickerView.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

// Samples along each side; the square is drawn from 32 by 32 pixels whatever its size on screen.
constexpr int BoxSteps = 32;

} // namespace

ColorBox& ColorBox::Build(engine::Scene& scene, engine::SceneObject& parent, ColorPickerView& picker)
{
    auto& square = PanelViewParts::Box(scene, "ColorBox", parent);
    auto& box = square.AddComponent<ColorBox>();
    box.picker_ = &picker;
    box.image_ = &PanelViewParts::Fill(square, {1, 1, 1, 1});
    const float side = ThemeRules::Px(14);
    box.handle_ = &GuiRect::Create(scene, "Handle", square, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {side, side});
    // The handle and its inner part take no raycasts, so a touch on them still reaches the square
    // below.
    PanelViewParts::Fill(*box.handle_, {1, 1, 1, 1}).SetRaycastTarget(false);
    auto& inner = PanelViewParts::Stretch(scene, "Inner", *box.handle_);
    inner.Transform().SetOffsetMin({ThemeRules::Px(2), ThemeRules::Px(2)});
    inner.Transform().SetOffsetMax({-ThemeRules::Px(2), -ThemeRules::Px(2)});
    PanelViewParts::Fill(inner, {0.1f, 0.11f, 0.13f, 1}).SetRaycastTarget(false);
    box.changed_ = picker.onValueChanged.Subscribe([&box](engine::Color) { box.Redraw(); });
    return box;
}

void ColorBox::SetFromScreen(engine::Vector2 screen)
{
    const auto local = Owner().Transform().ScreenPointToLocal(screen);
    const auto rect = Owner().Transform().GetRect();
    // An empty rect would mean a division by zero below.
    if (!local || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    // With a width of 200 and rect.x at -100, a touch at 50 gives 0.75. A drag to 130 would give
    // 1.15 and is held at 1, so the handle stays on the edge.
    picker_->AssignSaturationValue(std::clamp((local->x - rect.x) / rect.width, 0.0f, 1.0f),
                                   std::clamp((local->y - rect.y) / rect.height, 0.0f, 1.0f));
}

void ColorBox::Redraw()
{
    const float hue = picker_->GetValue(ColorChannel::H);
    // drawnHue_ starts at -1, so a first hue of 0 or more draws the gradient.
    if (hue != drawnHue_) {
        drawnHue_ = hue;
        image_->SetSprite(ColorGradient::Make(BoxSteps, BoxSteps, [hue](float x, float y) {
            return MerrowinLab::Utils::ColorUtility::HSVToRGB({hue, x, y});
        }));
    }
    const engine::Vector2 at{picker_->GetValue(ColorChannel::S), picker_->GetValue(ColorChannel::V)};
    // Both anchors sit at the same fraction of the square, so the handle keeps its place when the
    // square is resized.
    handle_->Transform().SetAnchorMin(at);
    handle_->Transform().SetAnchorMax(at);
}

} // namespace PVA::GUI
