/*
 * Builds the objects the spinner moves: a clipping area over the parent, a square base on its
 * edge, the icon within it and a radial mask over the icon. The returned pointers refer to objects
 * in the scene.
 */
#include "shell/refresh/PullRefreshSpinnerViewBuilder.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "shell/BarIconLoader.h"
#include "shell/GuiRect.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

PullRefreshSpinner::Parts PullRefreshSpinnerViewBuilder::Build(engine::Scene& scene, engine::SceneObject& parent, float topInset, BarIconLoader* icons,
                                                               PullRefreshSpinner::Axis axis)
{
    auto& area = GuiRect::Create(scene, "PullRefresh", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Lowers the area's top edge by the inset, and the spinner's resting place with it.
    area.Transform().SetOffsetMax({0, -topInset});
    area.AddComponent<engine::RectMask2D>();
    const float side = ThemeRules::Px(SizeDp);
    // Its bottom edge on the area's top edge (its left edge on the right edge): out of sight at rest.
    const bool vertical = axis == PullRefreshSpinner::Axis::Vertical;
    const engine::Vector2 anchor = vertical ? engine::Vector2{0.5f, 1} : engine::Vector2{1, 0.5f};
    // Pivot and anchor meet on the edge, so the offset is how far the base has come in:
    // vertically, a side of 60 at offset 100 spans 40 to 100 below the edge.
    auto& base = GuiRect::Create(scene, "Spinner", area, anchor, anchor, vertical ? engine::Vector2{0.5f, 0} : engine::Vector2{0, 0.5f}, {0, 0},
                                 {side, side});
    auto& ground = base.AddComponent<engine::Image>();
    ground.SetColor({0.17f, 0.185f, 0.21f, 1});
    ground.SetRaycastTarget(false);
    auto& icon = GuiRect::Create(scene, "Icon", base, {0.15f, 0.15f}, {0.85f, 0.85f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& svg = icon.AddComponent<engine::SvgImage>();
    svg.SetRaycastTarget(false);
    svg.SetColor({0.31f, 0.76f, 0.97f, 1});
    if (icons) {
        // The icon may arrive after the view is destroyed, so the callback holds a handle and
        // checks it.
        icons->Load(IconKey, {}, [handle = engine::Handle<engine::SvgImage>(svg)](const BarIconLoader::Icon& loaded) {
            if (auto* alive = handle.Get()) {
                alive->SetIcon(loaded);
            }
        });
    }
    // A child of the icon, so it turns with it; its translucent cover shrinks as the pull grows.
    auto& mask = GuiRect::Create(scene, "FillMask", icon, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& fill = mask.AddComponent<engine::Image>();
    fill.SetColor({0.17f, 0.185f, 0.21f, 0.7f});
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Radial360);
    fill.SetRaycastTarget(false);
    return {&base, &icon, &fill};
}

} // namespace PVA::GUI
