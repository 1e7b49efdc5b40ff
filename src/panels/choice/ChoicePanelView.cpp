/*
 * Runs a panel of tiles from which one value is picked. Dress creates a tile for each option, Wake
 * wires the tiles once, and UpdateLayout asks GetLook for the current measures and fits the tiles
 * into a centred grid for the present orientation. A tap is filtered, stored in value_ and passed
 * to the subscriber, while SetValue stores and lights a value without reporting it. EnablePanel
 * runs these steps in the order they depend on each other.
 */
#include "panels/choice/ChoicePanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/assets/SvgIconBundle.h"
#include "panels/framework/PanelItemGroup.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "shell/hints/ListableHintTrigger.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace PVA::GUI {
namespace {

const ThemeSprite RadioChecked{"toggle_radio_button_checked"};
const ThemeSprite RadioUnchecked{"toggle_radio_button_unchecked"};

// Between the landscape column's last tile and the info button under it.
float InfoGap() { return ThemeRules::Px(8); }

} // namespace

void ChoicePanelItemView::UpdateState(InteractableComponentStateType state)
{
    PanelTileItemView::UpdateState(state);
    // In radio mode the icon itself shows the choice, so the option's own icon is replaced on each
    // state change.
    if (Radio) {
        SetIconSprite(state == InteractableComponentStateType::Selected ? RadioChecked : RadioUnchecked);
    }
    if (_label != nullptr && LabelColor) {
        _label->SetColor(LabelColor(state));
    }
}

ChoicePanelItemView& ChoicePanelView::NewItem(engine::Scene& scene, engine::SceneObject& parent, const std::string& value,
                                              const std::string& caption, const char* name)
{
    auto& tile = PanelViewParts::Box(scene, name, parent);
    auto& item = tile.AddComponent<ChoicePanelItemView>();
    PanelViewParts::DressTile(scene, tile, item);
    item.Value = value;
    auto& label = GuiRect::Create(scene, "Caption", tile, {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    item._label = &PanelViewParts::Label(label, caption, engine::TextAnchor::MiddleLeft);
    return item;
}

void ChoicePanelView::Dress(engine::Scene& scene, ChoicePanelView& view, const std::vector<Option>& options)
{
    view.content_ = &PanelViewParts::Stretch(scene, "Content", view.Owner());
    view.group_ = &view.content_->AddComponent<PanelItemGroup>();
    // The order of the options is the order of the tiles in the grid.
    for (const auto& option : options) {
        // Named by value, so a tour's element paths tell the tiles apart.
        auto& item = NewItem(scene, *view.content_, option.Value, option.Caption, ("Choice" + option.Value).c_str());
        item.SetIconSprite(option.Icon);
        view.items_.push_back(&item);
    }
    view.info_ = &PanelViewParts::Box(scene, "Info", *view.content_);
    PanelViewParts::Icon(scene, *view.info_, {"action_info_outline"});
    // A clear fill takes the press the icon itself lets through.
    PanelViewParts::Fill(*view.info_, {0, 0, 0, 0});
    view.infoTrigger_ = &view.info_->AddComponent<ListableHintTrigger>();
    // The hint is aimed at the whole panel, not at the small button that opens it.
    view.infoTrigger_->HintTarget = engine::ObjectHandle(&view.Owner());
    // Hidden until a layout finds an InfoSize above 0.
    view.info_->SetActive(false);
}

void ChoicePanelView::Wake()
{
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    group_->Awake();
    group_->ClearItems();
    for (auto* item : items_) {
        group_->AddItem(*item);
    }
    group_->OnItemSelected = [this](PanelItemViewBase& item, bool selected) {
        const auto& value = static_cast<ChoicePanelItemView&>(item).Value;
        // Drops the notice for a tile going out, and a tap on the value already held unless the
        // look asks for it. With "a" held, a tap on "a" normally ends here and a tap on "b" goes
        // on.
        if (!selected || (value == value_ && !GetLook().ReportLitTap)) {
            return;
        }
        // Stored before the callback, so code that runs from there already meets the new value.
        value_ = value;
        if (onValueChanged_) {
            onValueChanged_(value);
        }
    };
    UpdateLayout();
    WakeBase();
}

ChoicePanelItemView* ChoicePanelView::Item(const std::string& value) const
{
    // With duplicate values the first tile is found.
    const auto found = std::find_if(items_.begin(), items_.end(), [&value](const auto* item) { return item->Value == value; });
    return found == items_.end() ? nullptr : *found;
}

void ChoicePanelView::SetOption(const std::string& value, const std::string& caption, std::shared_ptr<const engine::SvgIcon> icon)
{
    // An unknown value changes nothing. In radio mode a new icon is ignored, since the icon shows
    // the choice, and a null icon keeps the old one. Whether the caption is visible is decided by
    // the next UpdateLayout.
    if (auto* item = Item(value)) {
        item->_label->SetText(caption);
        if (!GetLook().Radio && icon) {
            item->_icon->SetIcon(Core::Utils::SvgIconBundle::Tintable(icon));
        }
    }
}

void ChoicePanelView::UpdateLayout()
{
    const auto look = GetLook();
    auto& rect = Transform();
    const bool landscape = OrientationTools::SelectOnOrientation(true, false);
    const float overlayHeight = Owner().Parent() ? Owner().Parent()->Transform().GetRect().height : look.Height;
    const auto& m = look.Margin;
    const auto n = static_cast<int>(items_.size());
    const auto tile = look.TileSize;
    const float sp = look.Spacing;
    int columns = 1;
    int rows = 1;
    if (landscape) {
        const float inner = overlayHeight - m.top - m.bottom;
        // A column of k tiles needs k * tile.y + (k - 1) * sp, so adding one spacing to the room
        // makes a plain division work. A room of 300 with tiles of 48 and a spacing of 8 gives 308
        // / 56, rounded down to 5; seven options then make two columns. The clamp keeps the
        // divisor at 1 or more, even without options.
        const int perColumn = std::clamp(static_cast<int>(std::floor((inner + sp) / (tile.y + sp))), 1, std::max(n, 1));
        columns = (n + perColumn - 1) / perColumn;
        rows = std::min(n, perColumn);
        // Grows with the columns but does not fall below look.Height, which serves as the
        // landscape width.
        rect.SetSizeDelta({std::max(look.Height, m.left + m.right + columns * tile.x + (columns - 1) * sp), overlayHeight});
    } else {
        rect.SetSizeDelta({rect.SizeDelta().x, look.Height});
        SetMaxWidth(look.MaxWidth);
        // The width limit has to be in place before this is read, because the column count follows
        // from it.
        const float inner = rect.GetRect().width - m.left - m.right;
        columns = std::clamp(static_cast<int>(std::floor((inner + sp) / (tile.x + sp))), 1, std::max(n, 1));
        // Rounded up: seven tiles in three columns give (7 + 2) / 3 = 3 rows.
        rows = (n + columns - 1) / columns;
        // The height is set a second time, now that the number of rows is known.
        rect.SetSizeDelta({rect.SizeDelta().x, std::max(look.Height, m.top + m.bottom + rows * tile.y + (rows - 1) * sp)});
    }
    _background->SetColor(look.Background);
    content_->Transform().SetOffsetMin({m.left, m.bottom});
    content_->Transform().SetOffsetMax({-m.right, -m.top});
    const bool captions = !landscape || look.CaptionsInLandscape;
    // In landscape the info button stands under the column, the two centred together.
    const float infoRoom = landscape && look.InfoSize > 0 ? look.InfoSize + InfoGap() : 0.0f;
    // Tiles beyond the end of TileWidths take the common width.
    const auto width = [&look, &tile](int i) {
        return static_cast<std::size_t>(i) < look.TileWidths.size() ? look.TileWidths[static_cast<std::size_t>(i)] : tile.x;
    };
    // A row's centre: the rows centred, lifted by half the info button's room.
    const auto rowY = [&](int row) { return ((rows - 1) / 2.0f - row) * (tile.y + sp) + infoRoom / 2; };
    for (int i = 0; i < n; ++i) {
        auto* item = items_[static_cast<std::size_t>(i)];
        // Row by row in portrait, column by column in landscape.
        const int column = landscape ? i / rows : i % columns;
        const int row = landscape ? i % rows : i / columns;
        // A short last row in portrait is centred by its own count: with seven tiles in three
        // columns, row 2 holds 7 - 6 = 1 tile, at x = 0. Landscape uses the full column count, so
        // a short last column stays in line.
        const int inRow = landscape ? columns : std::min(columns, n - row * columns);
        float x = (column - (inRow - 1) / 2.0f) * (tile.x + sp);
        if (!landscape && !look.TileWidths.empty()) {
            // Tiles of their own widths, the row centred.
            const int first = row * columns;
            // Widths of 40, 60 and 50 with a spacing of 10 make a row of 170. The second tile then
            // lies at -85 + 30 + 40 + 10 = -5.
            float rowWidth = sp * static_cast<float>(inRow - 1);
            for (int j = first; j < first + inRow; ++j) {
                rowWidth += width(j);
            }
            x = -rowWidth / 2 + width(i) / 2;
            for (int j = first; j < i; ++j) {
                x += width(j) + sp;
            }
        }
        const engine::Vector2 size{width(i), tile.y};
        PanelViewParts::Place(item->Owner(), {0.5f, 0.5f}, {x, rowY(row)}, size);
        // UpdateState reads both of these, which is why EnablePanel lays out before it sets the
        // value.
        item->Radio = look.Radio;
        item->LabelColor = look.LabelColor;
        item->Layout(size, look.IconSize, look.TileColors);
        LayoutCaption(*item, look, size, captions && !item->_label->GetText().empty());
    }
    // Passes the lower edge of the bottom row in landscape and nothing in portrait. With three
    // rows of 48, a spacing of 8, an info size of 24 and a gap of 8, the edge is at -40 - 24 = -64
    // and the button reaches down to -96, as far from the centre as the top tile's edge at 96.
    LayoutInfo(look, landscape ? std::optional<float>(rowY(rows - 1) - tile.y / 2) : std::nullopt);
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

void ChoicePanelView::LayoutCaption(ChoicePanelItemView& item, const Look& look, engine::Vector2 tile, bool shown) const
{
    auto& label = *item._label;
    label.Owner().SetActive(shown);
    label.SetFontSize(look.FontSize);
    if (look.Font.IsSet()) {
        label.SetFont(look.Font.Key);
    }
    label.SetLetterSpacing(look.LetterSpacing);
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    // With a caption the icon sits at the tile's left and the caption beside it.
    auto& icon = item._icon->Owner().Transform();
    // The padding equals the free space above the icon, up to a limit. A tile of 200 by 48 with an
    // icon of 24 and a padding of 12 puts the icon's centre at -100 + 12 + 12 = -76.
    const float pad = std::min((tile.y - look.IconSize.y) / 2, ThemeRules::Px(12));
    icon.SetAnchoredPosition({shown ? -tile.x / 2 + pad + look.IconSize.x / 2 : 0.0f, 0});
    // A CaptionWidth of 0 or more selects the fixed place given by CaptionX; otherwise the caption
    // follows the icon, and a negative LabelGap means the padding is used as the gap.
    const float start = look.CaptionWidth >= 0 ? look.CaptionX : pad + look.IconSize.x + (look.LabelGap >= 0 ? look.LabelGap : pad);
    const float end = look.CaptionWidth >= 0 ? tile.x - start - look.CaptionWidth : pad;
    label.Owner().Transform().SetOffsetMin({start, 0});
    // A fixed caption wider than the rest of the tile would give a negative end; the label then
    // stops at the tile's right edge.
    label.Owner().Transform().SetOffsetMax({-std::max(0.0f, end), 0});
}

void ChoicePanelView::LayoutInfo(const Look& look, std::optional<float> columnFoot)
{
    const bool shown = look.InfoSize > 0;
    info_->SetActive(shown);
    if (!shown) {
        return;
    }
    // At the right end of the content, level with the tiles; under the column in landscape, so a
    // turn keeps the tour it opened (a hidden trigger closes its tour).
    if (columnFoot) {
        PanelViewParts::Place(*info_, {0.5f, 0.5f}, {0, *columnFoot - InfoGap() - look.InfoSize / 2}, {look.InfoSize, look.InfoSize});
    } else {
        PanelViewParts::Place(*info_, {1, 0.5f}, {-look.InfoSize / 2, 0}, {look.InfoSize, look.InfoSize});
    }
    if (auto* icon = info_->GetComponentInChildren<engine::SvgImage>(true)) {
        icon->Owner().Transform().SetSizeDelta({look.IconSize.x, look.IconSize.y});
        // The icon is coloured like the caption of an unlit tile, or white when the look has no
        // caption colour.
        icon->SetColor(look.LabelColor ? look.LabelColor(InteractableComponentStateType::Enabled) : engine::Color{1, 1, 1, 1});
    }
}

void ChoicePanelView::EnablePanel(const std::string& value)
{
    Wake();
    ShowPanel();
    UpdateLayout();
    SetValue(value);
}

void ChoicePanelView::SetValue(const std::string& value)
{
    // A value without a tile is still stored, and no tile is lit.
    value_ = value;
    for (auto* item : items_) {
        item->UpdateState(item->Value == value ? InteractableComponentStateType::Selected : InteractableComponentStateType::Enabled);
    }
}

void ChoicePanelView::DisablePanel()
{
    // Cleared first, so the subscriber is gone before the tiles are reset; value_ stays until the
    // next SetValue or tap.
    onValueChanged_ = nullptr;
    for (auto* item : items_) {
        item->UpdateState(InteractableComponentStateType::Enabled);
    }
    DynamicUiPanel::DisablePanel();
}

} // namespace PVA::GUI
