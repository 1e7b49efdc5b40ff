/*
 * Builds the bar's objects in code and wires their components into the view's handles. Build makes
 * the strip, then the masked viewport with its scrolling content, then one template of each kind
 * through BuildTab, and calls Bind last. The templates are found again later by object name,
 * through the same constants that BuildTab used. Sizes and colours set here are starting values
 * that the setters of the views can replace.
 */
#include "shell/toolbar/ToolBarViewBuilder.h"

#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SvgImage.h"
#include "shell/GuiRect.h"
#include "shell/hints/HintTrigger.h"
#include "shell/toolbar/ToolBarScrollSnap.h"
#include "shell/toolbar/ToolBarTabGroup.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/UiLabelWrapMask.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx.h"

namespace PVA::GUI {
namespace {

// Used both to name the templates and to look them up, so the two must differ.
constexpr const char* NormalName = "ToolBarTabView.Normal";
constexpr const char* PinnedName = "ToolBarTabView.Pinned";
// The icon sits in the upper part of the tab, the label in the lower part.
constexpr float IconCentre = 0.64F;
// The split between label and icon, as a share of the tab's height: the bottom panel covers 0 to
// 0.42, the top panel 0.42 to 1.
constexpr float LabelTop = 0.42F;

engine::Image& AddImage(engine::SceneObject& object, engine::Color colour, bool raycast)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(colour);
    image.SetRaycastTarget(raycast);
    return image;
}

// Gives null when the template base is gone, when no object has the name, or when that object has
// no tab view.
ToolBarTabView* TemplateNamed(const ToolBarView& bar, const char* name)
{
    engine::SceneObject* base = bar.Templates.Get();
    engine::SceneObject* object = base ? base->Find(name) : nullptr;
    return object ? object->GetComponent<ToolBarTabView>() : nullptr;
}

} // namespace

ToolBarTabView& ToolBarViewBuilder::BuildTab(engine::Scene& scene, engine::SceneObject& parent, bool pinned)
{
    // Anchored from 0 to 1 vertically, the tab takes its parent's height; 120 is just its starting
    // width.
    auto& tab = GuiRect::Create(scene, pinned ? PinnedName : NormalName, parent, {0, 0}, {0, 1}, {0.5F, 0.5F}, {0, 0}, {120, 0});
    auto& view = tab.AddComponent<ToolBarTabView>();
    // Transparent: it takes the tab's taps.
    view.Background = AddImage(tab, {0, 0, 0, 0}, true);
    view.Ripple = tab.AddComponent<UiRipplePressedVfx>();
    auto& button = tab.AddComponent<Button>();
    view.TabButton = button;
    // Off until a rented tab's command gives it a key.
    auto& hint = tab.AddComponent<HintTrigger>();
    hint.SetEnabled(false);
    view.Hint = hint;

    // From here on the child images and the label are no raycast targets, so a tap on them reaches
    // the tab's background and its button.
    auto& top = GuiRect::Create(scene, "TopPanel", tab, {0, LabelTop}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0});
    // IconCentre is a share of the whole tab, while the anchor is a share of the top panel, so it
    // is converted: (0.64 - 0.42) / (1 - 0.42) = 0.22 / 0.58, about 0.38 of the panel's height.
    const float iconY = (IconCentre - LabelTop) / (1 - LabelTop);
    auto& panel = GuiRect::Create(scene, "IconBackgroundPanel", top, {0.5F, iconY}, {0.5F, iconY}, {0.5F, 0.5F}, {0, 0}, {24, 24});
    view.IconBackgroundPanel = AddImage(panel, {0, 0, 0, 0}, false);
    auto& icon = GuiRect::Create(scene, "WidgetIcon", panel, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {24, 24});
    view.WidgetIcon = AddImage(icon, {1, 1, 1, 1}, false);
    view.WidgetIcon.Get()->SetPreserveAspect(true);
    // Hidden until SetWidgetIconSprite shows it; an image without a sprite would otherwise stand
    // in front of nothing but its own colour.
    icon.SetActive(false);
    auto& svg = GuiRect::Create(scene, "WidgetSvgIcon", panel, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {24, 24});
    auto& svgImage = svg.AddComponent<engine::SvgImage>();
    svgImage.SetRaycastTarget(false);
    svgImage.SetPreserveAspect(true);
    view.WidgetSvgIcon = svgImage;
    // A pinned tab keeps an empty AppIcon handle, so the app icon setters do nothing on it.
    if (!pinned) {
        // The layout's app icon, a small badge at the widget icon's lower right.
        auto& app = GuiRect::Create(scene, "AppIcon", panel, {1, 0}, {1, 0}, {0.5F, 0.5F}, {0, 0}, {12, 12});
        view.AppIcon = AddImage(app, {1, 1, 1, 1}, false);
        view.AppIcon.Get()->SetPreserveAspect(true);
        app.SetActive(false);
    }

    auto& bottom = GuiRect::Create(scene, "BottomPanel", tab, {0, 0}, {1, LabelTop}, {0.5F, 0.5F}, {0, 0}, {0, 0});
    auto& labelObject = GuiRect::Create(scene, "Label", bottom, {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0});
    auto& label = labelObject.AddComponent<UiLabel>();
    label.SetRaycastTarget(false);
    label.SetAlignment(engine::TextAnchor::UpperCenter);
    // One line, cut at the tab's width by the wrap mask.
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label.SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    label.SetLineSpacing(0.9F);
    view.Label = label;
    auto& mask = labelObject.AddComponent<UiLabelWrapMask>();
    // The mask works on this label, so both must be connected before UpdateLabelWrapping is of
    // use.
    mask._label = label;
    view.LabelWrapMask = mask;

    // The selection line along the tab's bottom edge.
    auto& outline = GuiRect::Create(scene, "Outline", tab, {0, 0}, {1, 0}, {0.5F, 0}, {0, 0}, {0, 2});
    view.Outline = AddImage(outline, {0, 0, 0, 0}, false);
    return view;
}

ToolBarView& ToolBarViewBuilder::Build(engine::Scene& scene, engine::SceneObject& layer)
{
    // Full width along the bottom; the controller sets the height.
    auto& bar = GuiRect::Create(scene, "ToolBar", layer, {0, 0}, {1, 0}, {0.5F, 0}, {0, 0}, {0, 0});
    auto& view = bar.AddComponent<ToolBarView>();
    // Opaque black until SetBackgroundColor is called. As a raycast target it also takes the taps
    // that fall between or beside the tabs.
    view.Background = AddImage(bar, {0, 0, 0, 1}, true);
    view.TabGroup = bar.AddComponent<ToolBarTabGroup>();

    auto& viewport = GuiRect::Create(scene, "Viewport", bar, {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0});
    // Clips the tabs to the bar's area while the content, which can be wider, slides beneath it.
    viewport.AddComponent<engine::RectMask2D>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    view.ScrollView = scroll;
    view.ScrollSnap = viewport.AddComponent<ToolBarScrollSnap>();

    // Anchor and pivot are both at the left edge, so the content grows to the right as its width
    // changes and the first tab stays at the start.
    auto& content = GuiRect::Create(scene, "ScrollContent", viewport, {0, 0}, {0, 1}, {0, 0.5F}, {0, 0}, {0, 0});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    // One row with a fitted width: each added tab widens the content, which is what gives the
    // scroll view something to scroll.
    grid.SetConstraintCount(1);
    grid.SetStartAxis(engine::GridLayoutGroup::Axis::Horizontal);
    view.GridLayout = grid;
    content.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    view.ScrollContent = engine::ObjectHandle(&content);

    auto& templates = GuiRect::Create(scene, "TabTemplates", bar, {0, 0}, {0, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0});
    // The pools copy the templates: inactive, an idle copy takes no cell of the strip until rented.
    BuildTab(scene, templates, false).Owner().SetActive(false);
    // The second template differs in its name and in having no app icon.
    BuildTab(scene, templates, true).Owner().SetActive(false);
    templates.SetActive(false);
    view.Templates = engine::ObjectHandle(&templates);
    // Must follow the assignment of TabGroup, because Bind subscribes to the group it finds at
    // that moment.
    view.Bind();
    return view;
}

ToolBarTabView* ToolBarViewBuilder::NormalTemplate(const ToolBarView& bar) { return TemplateNamed(bar, NormalName); }
ToolBarTabView* ToolBarViewBuilder::PinnedTemplate(const ToolBarView& bar) { return TemplateNamed(bar, PinnedName); }

} // namespace PVA::GUI
