/*
 * Runs a panel of six buttons that together edit one position name such as "MiddleLeft". Build
 * creates the objects, Wake wires them once, and EnablePanel shows the panel, lays it out and
 * lights the buttons for the given name. A tap arrives through one of the two item groups, Apply
 * works out the new name from the old one, the subscriber is told and the buttons are lit again.
 * The lit pair is derived from alignment_, which SetAlignment keeps to one of the nine names.
 */
#include "panels/alignment/AlignmentEditorPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/app/OrientationTools.h"
#include "panels/framework/PanelItemGroup.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using M = AlignmentEditorItemModel;
// Entries 0 to 2 are the horizontal choices and 3 to 5 the vertical ones. Build, Wake and
// UpdateLayout split the groups by i < 3, so an entry must stay on its side; within a group the
// order is also the drawing order.
constexpr std::array<M, 6> Order{M::Center, M::Left, M::Right, M::Upper, M::Middle, M::Lower};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The first row's rule that matches, tried in order on the result of the one before.
std::string Replace(std::string current, const std::array<std::pair<const char*, const char*>, 3>& rules)
{
    // The loop goes on after a match, so a result must not contain the part of a later rule. The
    // tables in Apply keep to this: Left turns "UpperCenter" into "UpperLeft", which holds neither
    // "Lower" nor "Middle".
    for (const auto& [part, result] : rules) {
        if (Contains(current, part)) {
            current = result;
        }
    }
    return current;
}

} // namespace

const std::array<std::string, 9>& AlignmentEditorPanelView::Names()
{
    // The order matters: index / 3 is the row and index % 3 the column, which SetViewItemsState
    // relies on.
    static const std::array<std::string, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",  "MiddleLeft", "MiddleCenter",
                                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    return names;
}

std::string AlignmentEditorPanelView::Normalized(const std::string& name)
{
    // The match is exact, so "middleleft" also falls back to "UpperLeft".
    return std::find(Names().begin(), Names().end(), name) == Names().end() ? Names().front() : name;
}

std::string AlignmentEditorPanelView::Apply(const std::string& current, AlignmentEditorItemModel tapped)
{
    // A horizontal button searches for the vertical half, which it keeps, and a vertical button
    // the other way round. Center on "LowerRight" finds "Lower" and gives "LowerCenter". None, or
    // a text without a known half, returns the input unchanged.
    switch (tapped) {
    case M::Left: return Replace(current, {{{"Upper", "UpperLeft"}, {"Lower", "LowerLeft"}, {"Middle", "MiddleLeft"}}});
    case M::Center: return Replace(current, {{{"Upper", "UpperCenter"}, {"Lower", "LowerCenter"}, {"Middle", "MiddleCenter"}}});
    case M::Right: return Replace(current, {{{"Upper", "UpperRight"}, {"Lower", "LowerRight"}, {"Middle", "MiddleRight"}}});
    case M::Upper: return Replace(current, {{{"Left", "UpperLeft"}, {"Right", "UpperRight"}, {"Center", "UpperCenter"}}});
    case M::Middle: return Replace(current, {{{"Left", "MiddleLeft"}, {"Right", "MiddleRight"}, {"Center", "MiddleCenter"}}});
    case M::Lower: return Replace(current, {{{"Left", "LowerLeft"}, {"Right", "LowerRight"}, {"Center", "LowerCenter"}}});
    case M::None: break;
    }
    return current;
}

DynamicUiPanel& AlignmentEditorPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<AlignmentEditorPanelView>(scene, parent, "AlignmentEditorPanel");
    view._content = &PanelViewParts::Stretch(scene, "Content", view.Owner());
    auto& horizontal = PanelViewParts::Stretch(scene, "HorizontalGroup", *view._content);
    auto& vertical = PanelViewParts::Stretch(scene, "VerticalGroup", *view._content);
    view._horizontalGroup = &horizontal.AddComponent<PanelItemGroup>();
    view._verticalGroup = &vertical.AddComponent<PanelItemGroup>();
    for (std::size_t i = 0; i < Order.size(); ++i) {
        auto& tile = PanelViewParts::Box(scene, "AlignmentItem", i < 3 ? horizontal : vertical);
        auto& item = tile.AddComponent<AlignmentEditorPanelItemView>();
        item._model = Order[i];
        PanelViewParts::DressTile(scene, tile, item);
        view._items[i] = &item;
    }
    return view;
}

// Null for None, which has no button. SetViewItemsState uses the result unchecked because it asks
// just for models listed in Order.
AlignmentEditorPanelItemView* AlignmentEditorPanelView::Item(AlignmentEditorItemModel model) const
{
    for (auto* item : _items) {
        if (item->GetModel() == model) {
            return item;
        }
    }
    return nullptr;
}

void AlignmentEditorPanelView::Awake() { Wake(); }

void AlignmentEditorPanelView::Wake()
{
    // Both Awake and EnablePanel come through here, so whichever is first does the wiring and
    // later calls return.
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    const auto& theme = *PanelsUiSettings::Instance();
    for (auto* group : {_horizontalGroup, _verticalGroup}) {
        group->Awake();
        group->ClearItems();
    }
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto* item = _items[i];
        (i < 3 ? _horizontalGroup : _verticalGroup)->AddItem(*item);
        item->SetIconSprite(theme.GetAlignEditorPanelGroupItemIcon(item->GetModel()));
        // The lambdas refer to the settings singleton and look a colour up when called, not when
        // they are made.
        item->Layout(theme.GetAlignEditorPanelGroupItemSize(), theme.GetAlignEditorPanelGroupItemIconSize(),
                     {[&theme](auto state) { return theme.GetAlignEditorPanelGroupItemIconColor(state); },
                      [&theme](auto state) { return theme.GetAlignEditorPanelGroupItemIconBackgroundColor(state); },
                      [&theme](auto state) { return theme.GetAlignEditorPanelGroupItemIconSelectedBackgroundColor(state); }});
    }
    for (auto* group : {_horizontalGroup, _verticalGroup}) {
        group->OnItemSelected = [this](PanelItemViewBase& item, bool selected) {
            // The notice for a button going out is ignored, so that one tap yields one change. The
            // cast below holds because the groups are filled with this item type alone.
            if (selected) {
                OnAlignmentValueChanged(static_cast<AlignmentEditorPanelItemView&>(item).GetModel());
            }
        };
    }
    UpdateLayout();
    WakeBase();
}

void AlignmentEditorPanelView::UpdateLayout()
{
    const auto& theme = *PanelsUiSettings::Instance();
    auto& rect = Transform();
    // Without a parent the height counts as 0.
    const float overlayHeight = Owner().Parent() ? Owner().Parent()->Transform().GetRect().height : 0;
    const auto margin = theme.GetAlignEditorPanelContentMargin();
    float spacing = theme.GetAlignEditorPanelGroupItemSpacing();
    auto item = theme.GetAlignEditorPanelGroupItemSize();
    _background->SetColor(theme.GetAlignEditorPanelColor());
    const bool landscape = OrientationTools::SelectOnOrientation(true, false);
    if (landscape) {
        // In landscape the panel stands upright, so the theme's panel height becomes its width.
        rect.SetSizeDelta({theme.GetAlignmentEditorPanelHeight(), overlayHeight});
    } else {
        rect.SetSizeDelta({rect.SizeDelta().x, theme.GetAlignmentEditorPanelHeight()});
        SetMaxWidth(theme.GetPanelMaxWidth(AttributeEditorPanelType::TextAlignment));
    }
    // Top and bottom margins are left out of the landscape offsets; they are taken off the
    // available room further down instead.
    _content->Transform().SetOffsetMin({static_cast<float>(margin.left), landscape ? 0.0f : static_cast<float>(margin.bottom)});
    _content->Transform().SetOffsetMax({-static_cast<float>(margin.right), landscape ? 0.0f : -static_cast<float>(margin.top)});
    // Read after the size is set, since the gap is a share of the resulting width.
    const float width = rect.GetRect().width;
    const float gap = theme.GetAlignEditorPanelGroupCenterMarginPercent() * width;
    // A column of six that is taller than the space between the bars is drawn a little smaller.
    const float room = overlayHeight - static_cast<float>(margin.top + margin.bottom);
    // Two centre gaps, six tiles and two spacings in each group of three. With a gap of 10, tiles
    // of 48 and a spacing of 8 this is 20 + 288 + 32 = 340; a room of 306 then gives a scale of
    // 0.9. Tiles, icons and spacing shrink by it, while the gap keeps its size.
    const float needed = 2 * gap + 6 * item.y + 4 * spacing;
    const float scale = landscape && needed > room && needed > 0 ? room / needed : 1.0f;
    item = item * scale;
    spacing *= scale;
    // Used for the landscape columns too, which takes the tiles to be as tall as they are wide.
    const float step = item.x + spacing;
    // Portrait: two rows either side of the centre; landscape: two columns above and below it.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // Unscaled, with a gap of 10, tiles of 48 and a step of 56, portrait puts the centres at x
        // = -146, -90, -34, 34, 90 and 146. Landscape uses the same distances on y, from 146 at
        // the top down to -146.
        const bool first = i < 3;
        const float along = static_cast<float>(i % 3);
        engine::Vector2 at;
        if (landscape) {
            const float top = first ? gap + item.y / 2 + 2 * step : -(gap + item.y / 2);
            at = {0, top - along * step};
        } else {
            const float left = first ? -(gap + item.x / 2 + 2 * step) : gap + item.x / 2;
            at = {left + along * step, 0};
        }
        PanelViewParts::Place(_items[i]->Owner(), {0.5f, 0.5f}, at, item);
        // Wake hands the tiles the unscaled icon size, so the scale has to be applied here on each
        // layout.
        _items[i]->_icon->Owner().Transform().SetSizeDelta(theme.GetAlignEditorPanelGroupItemIconSize() * scale);
    }
    SetPosition(OrientationTools::GetPanelPosition().x, OrientationTools::GetPanelPosition().y);
}

void AlignmentEditorPanelView::EnablePanel(const std::string& alignment)
{
    // The panel may be opened before Awake has run, and the steps below need the wired tiles.
    // Setting the alignment does not call the subscriber, so opening reports no change.
    Wake();
    ShowPanel();
    UpdateLayout();
    SetAlignment(alignment);
}

void AlignmentEditorPanelView::SetAlignment(const std::string& alignment)
{
    alignment_ = Normalized(alignment);
    SetViewItemsState();
}

void AlignmentEditorPanelView::SetViewItemsState()
{
    // All six go out first, so the earlier pair does not stay lit.
    for (auto* item : _items) {
        item->UpdateState(InteractableComponentStateType::Enabled);
    }
    const auto index = static_cast<std::size_t>(std::find(Names().begin(), Names().end(), alignment_) - Names().begin());
    if (index >= Names().size()) {
        return;
    }
    static constexpr std::array<M, 3> Rows{M::Upper, M::Middle, M::Lower};
    static constexpr std::array<M, 3> Columns{M::Left, M::Center, M::Right};
    // "MiddleRight" has index 5, so 5 / 3 = 1 lights Middle and 5 % 3 = 2 lights Right.
    Item(Rows[index / 3])->UpdateState(InteractableComponentStateType::Selected);
    Item(Columns[index % 3])->UpdateState(InteractableComponentStateType::Selected);
}

void AlignmentEditorPanelView::OnAlignmentValueChanged(AlignmentEditorItemModel model)
{
    // A local copy, so the tapped position is what ends up shown even if the callback sets another
    // alignment.
    const auto next = Apply(alignment_, model);
    if (onAlignmentChanged_) {
        onAlignmentChanged_(next);
    }
    SetAlignment(next);
}

void AlignmentEditorPanelView::DisablePanel()
{
    // The subscription lasts for one showing; whoever enables the panel next has to subscribe
    // again.
    onAlignmentChanged_ = nullptr;
    for (auto* item : _items) {
        item->UpdateState(InteractableComponentStateType::Enabled);
    }
    DynamicUiPanel::DisablePanel();
}

} // namespace PVA::GUI
