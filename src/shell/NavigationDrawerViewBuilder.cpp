/*
 * Assembles the drawer's object tree from back to front: a root stretched over the layer, the
 * blocker, then the panel holding a masked viewport and its content. The handles that the view's
 * setters work through are stored in it as the parts are made. Blocker and panel end up inactive,
 * so neither shows or takes taps until something activates them.
 */
#include "shell/NavigationDrawerViewBuilder.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "shell/GUIView.h"
#include "shell/GuiRect.h"
#include "shell/NavigationDrawerView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/theme/NavigationDrawerUiSettings.h"

namespace PVA::GUI {

NavigationDrawerView& NavigationDrawerViewBuilder::Build(engine::Scene& scene, GUIView& layer, const NavigationDrawerUiSettings* settings)
{
    const float top = settings ? settings->GetNavMenuPanelMarginTop() : 0;
    const float bottom = settings ? settings->GetNavMenuPanelMarginBottom() : 0;
    // Between the margins; a positive bottom margin reaches below the layer's bottom edge.
    const auto between = [top, bottom](engine::SceneObject& object) {
        // Only the y offsets change, so the panel keeps its place and width; with a top of 56 and
        // a bottom of 20 the y offsets become -56 and -20.
        object.Transform().SetOffsetMin({object.Transform().OffsetMin().x, -bottom});
        object.Transform().SetOffsetMax({object.Transform().OffsetMax().x, -top});
    };
    auto& root = GuiRect::Create(scene, "NavigationDrawer", layer.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& view = root.AddComponent<NavigationDrawerView>();

    auto& blocker = GuiRect::Create(scene, "ScreenBlocker", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    between(blocker);
    auto& dim = blocker.AddComponent<engine::Image>();
    // Alpha starts at 0, so the blocker darkens nothing until its image is given a higher one.
    dim.SetColor({0, 0, 0, 0});
    view.BlockerImage = dim;
    view.ScreenBlocker = blocker.AddComponent<Button>();
    blocker.SetActive(false);

    const float width = settings ? settings->GetNavMenuPanelViewWidth() : 300;
    // Closed off the left edge, where the slide starts from.
    auto& menu = GuiRect::Create(scene, "Menu", root, {0, 0}, {0, 1}, {0, 0.5f}, {-width, 0}, {width, 0});
    between(menu);
    auto& background = menu.AddComponent<engine::Image>();
    background.SetColor(settings ? settings->GetNavMenuPanelViewColor() : engine::Color{0.13f, 0.145f, 0.165f, 1.0f});
    view.Background = background;
    // Taps on the panel stay on it.
    menu.AddComponent<Button>();
    menu.SetActive(false);
    view.MenuRect = menu.GetHandle();

    // The rows scroll vertically inside the panel, clipped to it.
    auto& viewport = GuiRect::Create(scene, "Scroll", menu, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    viewport.AddComponent<engine::RectMask2D>();
    // Anchored and pivoted at the top edge, so a greater height extends the content downwards and
    // its top stays in place.
    auto& content = GuiRect::Create(scene, "Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    view.ScrollRect = scroll;
    view.ContentRect = content.GetHandle();
    return view;
}

} // namespace PVA::GUI
