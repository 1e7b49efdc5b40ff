/*
 * Builds the plugin list's row in code and keeps its handles right when the row is cloned. Build
 * creates the parts from left to right and stores a handle to each in the view, which is how other
 * code reaches them. A clone begins with plain copies of those handles, and RemapReferences then
 * exchanges them for the clone's own parts.
 */
#include "menus/plugins/PluginScrollItemView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

using P = MenuViewParts;

// A handle added to the view needs its line here too; otherwise a cloned row would go on pointing
// at the source row's part and change that one instead.
void PluginScrollItemView::RemapReferences(const engine::CloneMap& map)
{
    Background = map.MapComponent(Background.Get());
    Img = map.MapComponent(Img.Get());
    Content = map.MapComponent(Content.Get());
    Body = map.MapComponent(Body.Get());
    Forward = map.MapComponent(Forward.Get());
    ScrollRect = map.MapComponent(ScrollRect.Get());
}

PluginScrollItemView& PluginScrollItemView::Build(engine::Scene& scene, engine::SceneObject& parent, std::shared_ptr<const engine::Sprite> icon)
{
    constexpr float Height = 56;
    constexpr float IconSize = 32;
    constexpr float ForwardSize = 48;
    auto& row = GuiRect::Create(scene, "PluginScrollItem", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, P::Px(Height)});
    row.SetActive(false);
    auto& view = row.AddComponent<PluginScrollItemView>();
    auto& background = P::Fill(row, P::RowColor);
    // The ground is created but switched off; it shows only after something enables it through
    // `Background`.
    background.SetEnabled(false);
    view.Background = background;
    view.Body = row.AddComponent<Button>();

    auto& iconBox = GuiRect::Create(scene, "Img", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {P::Px(16), 0}, {P::Px(IconSize), P::Px(IconSize)});
    auto& image = P::Fill(iconBox, P::Accent);
    // The icon takes no raycasts, so a tap on it falls through to the row, which carries the
    // `Body` button.
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    image.SetSprite(std::move(icon));
    view.Img = image;

    // The text starts after margin, icon and margin: 16 + 32 + 16 = 64. With the forward button's
    // 48 that takes 112 off the row's width, so a row 360 wide leaves 248 for the viewport.
    const float left = 16 + IconSize + 16;
    auto& viewport = GuiRect::Create(scene, "ScrollRect", row, {0, 0}, {1, 1}, {0, 0.5f}, {P::Px(left), 0}, {-P::Px(left + ForwardSize), 0});
    viewport.AddComponent<engine::RectMask2D>();
    P::Fill(viewport, {0, 0, 0, 0});
    auto& text = GuiRect::Create(scene, "Content", viewport, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    view.Content = P::Label(text, "", P::Px(16), P::TextColor);
    // The text's anchors give it no width of its own, so the fitter sets it from the text; the
    // scroll view needs that width to know how far the content reaches.
    text.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&text);
    scroll.SetVertical(false);
    scroll.SetEnabled(false);
    view.ScrollRect = scroll;

    auto& forward = GuiRect::Create(scene, "Forward", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {P::Px(ForwardSize), P::Px(ForwardSize)});
    // The transparent fill draws nothing but gives the button its full 48 by 48 touch area, since
    // the arrow inside takes no raycasts.
    P::Fill(forward, {0, 0, 0, 0});
    auto& arrow = P::Stretch(scene, "Icon", forward).AddComponent<engine::SvgImage>();
    arrow.SetRaycastTarget(false);
    arrow.SetColor(P::MutedText);
    if (auto* icons = Core::Utils::IconsBundleProvider::Instance()) {
        arrow.SetIcon(icons->GetIconSprite("navigation_arrow_back"));
    }
    // The picture is a back arrow, so it is mirrored on x to point forward.
    arrow.Owner().Transform().SetLocalScale({-1, 1, 1});
    view.Forward = forward.AddComponent<Button>();
    return view;
}

} // namespace PVA::GUI
