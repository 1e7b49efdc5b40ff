/*
 * Builds one tooltip card for a given side of a slider thumb and writes the value into it. The
 * side is turned into an anchor and a pivot once, in Build, so whoever reparents the card only has
 * to set an offset. The view holds handles to its background and label, which a cloned view must
 * have remapped before it is used.
 */
#include "shell/viewmode/SliderTooltipView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {
namespace {

using Direction = SliderTooltipDirection;

// Density-independent sizes; Build multiplies them by the screen density, giving 96 by 64 pixels
// at density 2.
constexpr float WidthDp = 48;
constexpr float HeightDp = 32;
constexpr std::int32_t FontPoints = 14;
constexpr engine::Color Card{0.165F, 0.184F, 0.212F, 0.95F};

// Anchor on the thumb and pivot of the card, by side.
struct Placement {
    engine::Vector2 anchor;
    engine::Vector2 pivot;
};

// Pairs a point on the thumb with the opposite point on the card so that they touch. For Left, the
// thumb's left middle (0, 0.5) meets the card's right middle (1, 0.5), and the card lies wholly
// outside.
Placement PlacementOf(Direction direction)
{
    switch (direction) {
    case Direction::Left: return {{0, 0.5F}, {1, 0.5F}};
    case Direction::Right: return {{1, 0.5F}, {0, 0.5F}};
    case Direction::Bottom: return {{0.5F, 0}, {0.5F, 1}};
    // Top shares the final return, which also serves a value outside the enumeration.
    case Direction::Top: break;
    }
    return {{0.5F, 1}, {0.5F, 0}};
}

} // namespace

std::unique_ptr<engine::Component> SliderTooltipView::Clone() const
{
    auto copy = std::make_unique<SliderTooltipView>();
    copy->Direction = Direction;
    // These handles still refer to the source's components; RemapReferences swaps them for the
    // copies.
    copy->_background = _background;
    copy->_label = _label;
    return copy;
}

void SliderTooltipView::RemapReferences(const engine::CloneMap& map)
{
    _background = map.MapComponent(_background.Get());
    _label = map.MapComponent(_label.Get());
}

SliderTooltipView& SliderTooltipView::Build(engine::Scene& scene, SliderTooltipDirection direction)
{
    const float density = Core::AndroidMetrics::Density();
    const auto placement = PlacementOf(direction);
    auto& object = scene.CreateObject("SliderTooltip");
    auto& rect = object.Transform();
    // Equal minimum and maximum anchors make the size delta the real size under whatever parent,
    // so the card can be measured before it is attached to a thumb.
    rect.SetAnchorMin(placement.anchor);
    rect.SetAnchorMax(placement.anchor);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta({WidthDp * density, HeightDp * density});
    auto& view = object.AddComponent<SliderTooltipView>();
    view.Direction = direction;
    auto& background = object.AddComponent<engine::Image>();
    background.SetColor(Card);
    // Neither the card nor its label takes touches, so the tooltip does not get in the way of
    // dragging the slider.
    background.SetRaycastTarget(false);
    view._background = background;
    auto& label = GuiRect::Create(scene, "Label", object, {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}).AddComponent<UiLabel>();
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetFontSize(ThemeRules::Font(FontPoints));
    label.SetColor(ThemeRules::GlobalColor(UiComponentType::Label, InteractableComponentStateType::Enabled));
    label.SetRaycastTarget(false);
    view._label = label;
    object.SetActive(false);
    return view;
}

void SliderTooltipView::UpdateLabelValue(const std::string& text)
{
    // The label may have been destroyed apart from the view; the text is then dropped.
    if (UiLabel* label = _label.Get()) {
        label->SetText(text);
    }
}

engine::RectTransform& SliderTooltipView::RectTransform() const { return Owner().Transform(); }

} // namespace PVA::GUI
