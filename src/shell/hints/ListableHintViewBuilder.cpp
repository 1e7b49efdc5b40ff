/*
 * Builds the hint card as a tree of scene objects and returns its view with the handles filled in.
 * The helpers each create one kind of child through GuiRect, and Px turns their dp sizes into
 * pixels. Build creates the card and its view first, then stores what the helpers return in the
 * view's handles. Bind runs once the buttons exist, and the card is hidden last.
 */
#include "shell/hints/ListableHintViewBuilder.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "shell/GuiRect.h"
#include "shell/hints/ListableHintView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UIBorder.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

namespace {

constexpr engine::Color CardColor{0.2f, 0.216f, 0.243f, 1};
constexpr engine::Color TextColor{0.93f, 0.94f, 0.95f, 1};
constexpr engine::Color MutedText{0.71f, 0.73f, 0.76f, 1};
constexpr engine::Color Accent{0.31f, 0.76f, 0.97f, 1};

float Px(float dp) { return ThemeRules::Px(dp); }

// The object starts with no size; the two offsets then give the rectangle against its anchors. The
// offsets are already in pixels, while `sizeDp` is converted here and cut to a whole number.
// Labels take no raycasts, so a tap on one falls through to the button behind it.
UiLabel& Text(engine::Scene& scene, const char* name, engine::SceneObject& parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
              engine::Vector2 offsetMin, engine::Vector2 offsetMax, float sizeDp, engine::Color colour, engine::TextAnchor alignment)
{
    auto& object = GuiRect::Create(scene, name, parent, anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {0, 0});
    object.Transform().SetOffsetMin(offsetMin);
    object.Transform().SetOffsetMax(offsetMax);
    auto& label = object.AddComponent<UiLabel>();
    label.SetFontSize(static_cast<std::int32_t>(Px(sizeDp)));
    label.SetColor(colour);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

// A tappable label of the card's bottom row, `widthDp` wide, its right edge `rightDp` in from the card's.
Button& RowButton(engine::Scene& scene, const char* name, engine::SceneObject& card, float rightDp, float widthDp, const std::string& text,
                  UiLabel** labelOut = nullptr)
{
    // Anchors and pivot all sit at the card's bottom right corner, so x runs negative. With
    // `rightDp` 8 and `widthDp` 88 the button spans from 96 to 8 dp left of the card's right edge.
    auto& object = GuiRect::Create(scene, name, card, {1, 0}, {1, 0}, {1, 0}, {-Px(rightDp), Px(8)}, {Px(widthDp), Px(44)});
    // The label ignores raycasts, so this fully transparent image is the surface that a tap hits.
    object.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& label = Text(scene, "Label", object, {0, 0}, {1, 1}, {0, 0}, {0, 0}, 16, Accent, engine::TextAnchor::MiddleCenter);
    label.SetText(text);
    if (labelOut) {
        *labelOut = &label;
    }
    return object.AddComponent<Button>();
}

UIBorder& Border(engine::Scene& scene, engine::SceneObject& parent)
{
    // The frame stretches over whatever parent it has. Each edge is pinned to its side with the
    // pivot on that same side, so thickness grows inwards. The edges start with zero size and take
    // no raycasts, which leaves the framed element tappable.
    auto& object = GuiRect::Create(scene, "HintBorder", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    object.SetActive(false);
    auto& border = object.AddComponent<UIBorder>();
    const auto edge = [&](const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot) {
        auto& side = GuiRect::Create(scene, name, object, anchorMin, anchorMax, pivot, {0, 0}, {0, 0});
        auto& image = side.AddComponent<engine::Image>();
        image.SetRaycastTarget(false);
        return &image;
    };
    border._topBorder = edge("Top", {0, 1}, {1, 1}, {0.5f, 1});
    border._botBorder = edge("Bottom", {0, 0}, {1, 0}, {0.5f, 0});
    border._leftBorder = edge("Left", {0, 0}, {0, 1}, {0, 0.5f});
    border._rightBorder = edge("Right", {1, 0}, {1, 1}, {1, 0.5f});
    return border;
}

// A tappable icon `sideDp` square, its top-right corner `offset` in from the card's corner `anchor`.
Button& IconButton(engine::Scene& scene, const char* name, engine::SceneObject& card, engine::Vector2 anchor, engine::Vector2 offset,
                   float sideDp, const char* icon, engine::Color colour)
{
    // The anchor serves as pivot too, so `offset` runs from a corner of the card to the same
    // corner of the icon: {1, 0} places it by the bottom right corners, {1, 1} by the top right
    // ones.
    auto& object = GuiRect::Create(scene, name, card, anchor, anchor, anchor, offset, {Px(sideDp), Px(sideDp)});
    object.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& glyph = GuiRect::Create(scene, "Icon", object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {Px(24), Px(24)});
    auto& svg = glyph.AddComponent<engine::SvgImage>();
    svg.SetRaycastTarget(false);
    svg.SetPreserveAspect(true);
    svg.SetColor(colour);
    // Without an icon bundle the button is still built and can be tapped; it just has no picture.
    if (auto* icons = Core::Utils::IconsBundleProvider::Instance()) {
        svg.SetIcon(icons->GetIconSprite(icon));
    }
    return object.AddComponent<Button>();
}

} // namespace

ListableHintView& ListableHintViewBuilder::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    // The anchors span the parent's width, so the width here is a difference: -32 dp leaves 16 dp
    // free on either side. The card floats 24 dp above the bottom edge and is 168 dp high.
    auto& card = GuiRect::Create(scene, "ListableHint", parent, {0, 0}, {1, 0}, {0.5f, 0}, {0, Px(24)}, {-Px(32), Px(168)});
    card.AddComponent<engine::Image>().SetColor(CardColor);
    card.AddComponent<Button>(); // taps on the card stay on it
    auto& view = card.AddComponent<ListableHintView>();
    // The line ends short of the close button in the card's top right corner, whatever the card's width.
    auto& text = Text(scene, "Text", card, {0, 0}, {1, 1}, {Px(20), Px(60)}, {-Px(52), -Px(16)}, 16, TextColor, engine::TextAnchor::UpperLeft);
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    view.HintText = text;
    // The counter fills the band from 8 to 52 dp above the card's bottom, the same as the buttons
    // beside it. The line's text starts at 60 dp, so it stays above that row.
    view.Counter = Text(scene, "Counter", card, {0, 0}, {0, 0}, {Px(20), Px(8)}, {Px(80), Px(52)}, 14, MutedText, engine::TextAnchor::MiddleLeft);
    UiLabel* next = nullptr;
    view.NextButton = RowButton(scene, "Next", card, 8, 88, "Next", &next);
    view.NextLabel = next;
    // Measured from the card's right edge, the bottom row holds Next from 8 to 96 dp, Right from
    // 104 to 148 and Left from 152 to 196. Changing one width means moving the buttons to its
    // left.
    view.RightButton = IconButton(scene, "Right", card, {1, 0}, {-Px(104), Px(8)}, 44, "navigation_chevron_right", Accent);
    view.LeftButton = IconButton(scene, "Left", card, {1, 0}, {-Px(152), Px(8)}, 44, "navigation_chevron_left", Accent);
    view.CloseButton = IconButton(scene, "Close", card, {1, 1}, {-Px(4), -Px(4)}, 40, "navigation_close", MutedText);
    view.Border = Border(scene, card);
    view.Bind();
    card.SetActive(false);
    return view;
}

} // namespace PVA::GUI
