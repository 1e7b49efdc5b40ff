#include "menus/popups/ControlPresetsPopupViewBuilder.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/HorizontalLayoutGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "menus/MenuViewParts.h"
#include "menus/popups/ControlPresetFacade.h"
#include "menus/popups/ControlPresetView.h"
#include "menus/popups/ControlPresetsPopupView.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/ToggleGroup.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UiRippleVfx.h"
#include "toolkit/gui/tabs/UiTab.h"
#include "toolkit/gui/tabs/UiTabsPanel.h"

namespace PVA::GUI {
namespace {

using P = MenuViewParts;

constexpr float CellWidth = 150;
constexpr float CellHeight = 200;
constexpr float Gap = 12;
constexpr float TitleHeight = 56;
constexpr float TabsHeight = 56;
constexpr float TabIcon = 24;
constexpr float EditIconSize = 18;
constexpr float EditInset = 3;
// The pencil's row along the item's top, the preview square below it.
constexpr float EditRow = EditIconSize + 2 * EditInset;
constexpr float PreviewHeight = CellHeight - 80;
constexpr float CloseRowHeight = 72;
constexpr float Margin = 16;
// The refresh mark stands in its own column right of the list, clear of the cards and the edge.
constexpr float MarkSize = 24;
constexpr float MarkInset = 12;
constexpr float MarkColumn = MarkSize + 2 * MarkInset;
// The landscape panel shows two items side by side; the portrait sheet is as high as one row.
constexpr float PanelWidth = 2 * CellWidth + Gap + Margin + MarkColumn;
constexpr float SheetHeight = TitleHeight + TabsHeight + CellHeight + 2 * Gap + CloseRowHeight;

ControlPresetFacade& ItemTemplate(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& item = GuiRect::Create(scene, "ControlPreset", parent, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {P::Px(CellWidth), P::Px(CellHeight)});
    item.SetActive(false);
    auto& facade = item.AddComponent<ControlPresetFacade>();
    facade.ClickButton = item.AddComponent<Button>();
    facade.PresetView = item.AddComponent<ControlPresetView>();
    P::Fill(item, P::FieldColor);
    // The preview square, as wide as the item less 10 and as high as it less 80, under the pencil's
    // row: a preview as wide as its square ran under the pencil.
    auto& holder = GuiRect::Create(scene, "ControlBase", item, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -P::Px(EditRow)},
                                   {P::Px(CellWidth - 10), P::Px(PreviewHeight)});
    facade.ControlBase = holder.GetHandle();
    // The preview only shows the preset: its touches belong to the item.
    holder.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    auto& label = GuiRect::Create(scene, "Label", item, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-P::Px(12), P::Px(CellHeight - EditRow - PreviewHeight)});
    facade.Label = P::Label(label, "", P::Px(15), P::TextColor, engine::TextAnchor::MiddleCenter);
    // The pencil in the top right corner, above the preview, marks a preset that may be edited.
    auto& edit = GuiRect::Create(scene, "EditIcon", item, {1, 1}, {1, 1}, {1, 1}, {-P::Px(EditInset), -P::Px(EditInset)},
                                 {P::Px(EditIconSize), P::Px(EditIconSize)});
    auto& pencil = edit.AddComponent<engine::SvgImage>();
    pencil.SetRaycastTarget(false);
    pencil.SetColor(P::MutedText);
    if (auto* icons = Core::Utils::IconsBundleProvider::Instance()) {
        pencil.SetIcon(icons->GetIconSprite("editor_mode_edit"));
    }
    edit.SetActive(false);
    facade.EditIcon = edit.GetHandle();
    return facade;
}

// A row of equal tabs under the title, the chosen one in the accent colour over a sliding bar.
UiTabsPanel& TabStrip(engine::Scene& scene, engine::SceneObject& window)
{
    auto& strip = P::TopRow(scene, "FilterTabs", window, P::Px(TitleHeight), P::Px(TabsHeight), P::Px(8));
    strip.SetActive(false);
    auto& group = strip.AddComponent<ToggleGroup>();
    auto& panel = P::Stretch(scene, "Tabs", strip);
    auto& row = panel.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(true);
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    auto& plank = GuiRect::Create(scene, "Plank", strip, {0, 0}, {0, 0}, {0.5f, 0}, {0, 0}, {P::Px(64), P::Px(3)});
    P::Fill(plank, P::Accent).SetRaycastTarget(false);
    auto& tab = GuiRect::Create(scene, "Tab", strip, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {P::Px(72), P::Px(TabsHeight)});
    tab.SetActive(false);
    P::Fill(tab, {0, 0, 0, 0});
    tab.AddComponent<Toggle>().SetGroup(&group);
    tab.AddComponent<UiRippleVfx>();
    // The group's icon above its name.
    auto& icon = GuiRect::Create(scene, "Icon", tab, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -P::Px(6)}, {P::Px(TabIcon), P::Px(TabIcon)});
    auto& picture = icon.AddComponent<engine::Image>();
    picture.SetRaycastTarget(false);
    picture.SetPreserveAspect(true);
    auto& caption = GuiRect::Create(scene, "Label", tab, {0, 0}, {1, 0}, {0.5f, 0}, {0, P::Px(4)}, {0, P::Px(18)});
    P::Label(caption, "", P::Px(12), P::TextColor, engine::TextAnchor::MiddleCenter);
    auto& tabs = strip.AddComponent<UiTabsPanel>();
    tabs._tabTemplate = tab.AddComponent<UiTab>();
    tabs._panel = panel.GetHandle();
    tabs._selectedPlank = plank.GetHandle();
    tabs._defaultColor = P::MutedText;
    tabs._selectedColor = P::Accent;
    return tabs;
}

// One window of the popup: the ground and title, the tabs, the list scrolling sideways in one
// row, the refresh mark at the list's end and the close button.
ControlPresetsPopupView& Variant(engine::Scene& scene, engine::SceneObject& root, const char* name, bool landscape)
{
    auto& holder = P::Stretch(scene, name, root);
    auto& view = holder.AddComponent<ControlPresetsPopupView>();
    view.Type = Core::Signals::PopupType::PresetsMenu;
    // At rest out of sight: left of the screen in landscape, under it in portrait.
    auto& panel = landscape ? GuiRect::Create(scene, "Window", holder, {0, 0}, {0, 1}, {0, 0.5f}, {-P::Px(PanelWidth), 0}, {P::Px(PanelWidth), 0})
                            : GuiRect::Create(scene, "Window", holder, {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, P::Px(SheetHeight)});
    P::DressWindow(scene, panel, "Presets");
    view.Window = panel.GetHandle();
    view.LeftPanel = panel.GetHandle();
    view.FilterTabs = TabStrip(scene, panel);

    const float top = TitleHeight + TabsHeight + Gap;
    auto& viewport = GuiRect::Create(scene, "ContentScroll", panel, {0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    viewport.Transform().SetOffsetMin({P::Px(Margin), P::Px(CloseRowHeight)});
    viewport.Transform().SetOffsetMax({-P::Px(MarkColumn), -P::Px(top)});
    viewport.AddComponent<engine::RectMask2D>();
    P::Fill(viewport, {0, 0, 0, 0});
    auto& list = GuiRect::Create(scene, "PresetsPanelContainer", viewport, {0, 0}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    auto& grid = P::Grid(list, {P::Px(CellWidth), P::Px(CellHeight)}, {P::Px(Gap), P::Px(Gap)}, 1);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    list.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&list);
    scroll.SetVertical(false);
    view.ContentScroll = scroll;
    view.PresetsPanelContainer = list.GetHandle();

    // Pulling past the end refreshes: the arrow at the list's right end says so.
    auto& mark = GuiRect::Create(scene, "RefreshBtn", panel, {1, 1}, {1, 1}, {1, 0.5f}, {-P::Px(MarkInset), -P::Px(top + CellHeight / 2)},
                                 {P::Px(MarkSize), P::Px(MarkSize)});
    auto& arrow = mark.AddComponent<engine::SvgImage>();
    arrow.SetRaycastTarget(false);
    arrow.SetColor(P::MutedText);
    if (auto* icons = Core::Utils::IconsBundleProvider::Instance()) {
        arrow.SetIcon(icons->GetIconSprite("navigation_refresh"));
    }
    mark.SetActive(false);
    view.RefreshBtn = mark.GetHandle();
    view.PresetFacadeTemplate = ItemTemplate(scene, holder);
    view.CloseButton = P::CloseButton(scene, panel);
    return view;
}

} // namespace

ControlPresetsPopupView& ControlPresetsPopupViewBuilder::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& root = P::Stretch(scene, "ControlPresetsPopup", parent);
    auto& view = root.AddComponent<ControlPresetsPopupView>();
    view.Type = Core::Signals::PopupType::PresetsMenu;
    // One dimmer under both windows: the editor behind the sheet is not live while it is open.
    view.Scrim = P::PopupScrim(scene, root).GetHandle();
    view.LandscapeView = Variant(scene, root, "Landscape", true);
    view.PortraitView = Variant(scene, root, "Portrait", false);
    view.RefreshRelevantView();
    return view;
}

} // namespace PVA::GUI
