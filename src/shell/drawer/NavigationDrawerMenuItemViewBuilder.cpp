/*
 * Creates the objects of one drawer row and stores each finished part in the view's handles,
 * through which the view works from then on. The row gets the parts of every type at once, so one
 * row can later show any model and the view merely chooses what is visible. Sizes set here are
 * starting values, which the view replaces when it has settings.
 */
#include "shell/drawer/NavigationDrawerMenuItemViewBuilder.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "shell/GuiRect.h"
#include "shell/SwitchShape.h"
#include "shell/drawer/NavigationDrawerMenuItemView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

namespace {

// Anchored to all four corners with no extra size, so the part follows the row when SetHeight
// changes it.
engine::SceneObject& StretchPart(engine::Scene& scene, const char* name, engine::SceneObject& parent)
{
    return GuiRect::Create(scene, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

} // namespace

engine::SvgImage& NavigationDrawerMenuItemViewBuilder::EdgeIcon(engine::Scene& scene, const char* name, engine::SceneObject& row, float inset)
{
    const float side = ThemeRules::Px(24);
    // The sign of the inset picks the side, and zero counts as left. Anchor and pivot share x, so
    // the inset runs between matching edges: 16 puts the icon's left edge 16 in from the left, -16
    // its right edge 16 in from the right.
    const float x = inset >= 0 ? 0.0f : 1.0f;
    auto& object = GuiRect::Create(scene, name, row, {x, 0.5f}, {x, 0.5f}, {x, 0.5f}, {inset, 0}, {side, side});
    auto& icon = object.AddComponent<engine::SvgImage>();
    // Lets taps on the icon through to the background, which is the button's target.
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    return icon;
}

NavigationDrawerMenuItemView& NavigationDrawerMenuItemViewBuilder::Build(engine::Scene& scene, engine::SceneObject& content,
                                                                         const NavigationDrawerUiSettings* settings)
{
    const float edge = ThemeRules::Px(16);
    // Both vertical anchors sit at the top, which SetPosition and SetHeight rely on. The width
    // follows the content.
    auto& row = GuiRect::Create(scene, "MenuItem", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ThemeRules::Px(48)});
    row.SetActive(false);
    auto& view = row.AddComponent<NavigationDrawerMenuItemView>();
    view.Settings = settings;

    auto& background = StretchPart(scene, "Background", row).AddComponent<engine::Image>();
    background.SetColor({0, 0, 0, 0}); // transparent, it takes the row's taps
    view.Background = background;
    auto& button = row.AddComponent<Button>();
    button.TargetGraphic = &background;
    view.RowButton = button;
    auto& overlay = StretchPart(scene, "Overlay", row).AddComponent<engine::Image>();
    overlay.SetColor({1, 1, 1, 0});
    overlay.SetRaycastTarget(false);
    view.Overlay = overlay;

    view.LeftIcon = EdgeIcon(scene, "Icon", row, edge);
    auto& label = StretchPart(scene, "Label", row).AddComponent<UiLabel>();
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    label.SetRaycastTarget(false);
    view.Label = label;

    // A 36 x 20 switch whose track and thumb take the state colours, rounded as the connection
    // screen's.
    auto& toggleObject = GuiRect::Create(scene, "Switch", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-edge, 0}, {ThemeRules::Px(36), ThemeRules::Px(20)});
    view.Switch = SwitchShape::Build(scene, toggleObject, engine::Color::White(), engine::Color::White());

    view.ForwardIcon = EdgeIcon(scene, "Forward", row, -edge);
    // The line spans the row's width with a height of 1 until UpdateContentSize applies the
    // theme's.
    auto& line = GuiRect::Create(scene, "Delimiter", row, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 1});
    auto& delimiter = line.AddComponent<engine::Image>();
    delimiter.SetRaycastTarget(false);
    view.Delimiter = delimiter;
    return view;
}

} // namespace PVA::GUI
