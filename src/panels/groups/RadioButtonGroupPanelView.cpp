/*
 * Shows the items of a GroupItemsEditor as rows and sends each gesture back to it. A tap, a
 * finished edit, a clear or a drag step changes the editor first, and Redraw then reads the items
 * from it again. Build makes the fixed parts, EnablePanel binds an editor, and DisablePanel lets
 * it go. Row views are kept in rows_ for reuse, and their order there must match the editor's item
 * order, because a row's place in the vector is the index it is shown with.
 */
#include "panels/groups/RadioButtonGroupPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/app/OrientationTools.h"
#include "panels/framework/ContextMenuItemDragHandle.h"
#include "panels/framework/PanelDraggableListItemGroup.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/groups/GroupPanelItemView.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {

DynamicUiPanel& RadioButtonGroupPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<RadioButtonGroupPanelView>(scene, parent, "RadioButtonGroupPanel");
    view.content_ = &PanelViewParts::Stretch(scene, "Content", view.Owner());
    view.dragList_ = &view.content_->AddComponent<PanelDraggableListItemGroup>();
    // The 10 by 10 size is only a start: Redraw gives the button the panel's width and the add
    // height from the settings.
    auto& add = GuiRect::Create(scene, "AddItem", view.Owner(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {10, 10});
    engine::SvgImage* icon = nullptr;
    view.add_ = &PanelViewParts::BareIconButton(scene, add, icon);
    PanelViewParts::SetSprite(*icon, ThemeSprite{"content_add"});
    icon->SetColor(ThemeRules::GlobalIconColor(InteractableComponentStateType::Enabled));
    icon->Owner().Transform().SetSizeDelta({ThemeRules::Px(24), ThemeRules::Px(24)});
    return view;
}

// The editor is stored before anything else because Redraw returns at once without one. Adding
// redraws only when the editor reports that an item was really added.
void RadioButtonGroupPanelView::EnablePanel(std::shared_ptr<GroupItemsEditor> editor)
{
    editor_ = std::move(editor);
    WakeBase();
    ShowPanel();
    addClick_ = add_->OnClick.Subscribe([this] {
        if (editor_ && editor_->Add()) {
            Redraw();
        }
    });
    Redraw();
}

void RadioButtonGroupPanelView::Redraw()
{
    if (!editor_) {
        return;
    }
    const auto* settings = PanelsUiSettings::Instance();
    const float rowHeight = settings ? settings->GetRadioButtonGroupEditorPanelItemHeight() : ThemeRules::Px(56);
    const float delimiter = settings ? settings->GetRadioButtonGroupEditorPanelItemDelimiterHeight() : ThemeRules::Px(1);
    const float addHeight = settings ? settings->GetRadioButtonGroupEditorPanelAddNewItemHeight() : ThemeRules::Px(48);
    const float maxHeight = settings ? settings->GetRadioButtonGroupEditorPanelMaximumHeight() : ThemeRules::Px(400);
    const auto mode = editor_->GetMode();
    // Captions can be edited, added and deleted only in this mode; in the others the value fields
    // are editable instead.
    const bool captions = mode == GroupItemsEditor::Mode::RadioCaptions;
    auto& rect = Transform();
    const auto* parent = Owner().Parent();
    const float width = parent ? parent->Transform().GetRect().width : rect.GetRect().width;
    const int count = editor_->Count();
    const float listHeight = count * (rowHeight + delimiter);
    // With the fallback numbers, three caption rows need 3 * 57 + 48 + 8 = 227. Seven would need
    // 399 + 48 + 8 = 455 and are cut to the maximum of 400.
    const float height = std::min(maxHeight, listHeight + (captions ? addHeight : 0) + ThemeRules::Px(8));
    rect.SetSizeDelta({width, height});
    if (_background) {
        _background->SetColor(settings ? settings->GetRadioButtonGroupEditorPanelColor() : engine::Color{0.12f, 0.13f, 0.15f, 1});
    }
    add_->Owner().SetActive(captions);
    add_->Interactable = editor_->CanAdd();
    PanelViewParts::Place(add_->Owner(), {0.5f, 0}, {0, addHeight / 2}, {width, addHeight});
    // Taken before the loop, which makes the two numbers equal and would hide that rows were
    // added.
    const bool grown = static_cast<int>(rows_.size()) < count;
    // Rows are only ever added. When the item count falls, the surplus ones are switched off below
    // and wait for later items.
    while (static_cast<int>(rows_.size()) < count) {
        rows_.push_back(&GroupPanelItemView::Build(Owner().GetScene(), *content_));
    }
    GroupPanelItemView::Parts parts;
    parts.CaptionEditable = captions;
    parts.ValueEditable = !captions;
    parts.Delete = captions && editor_->CanDelete();
    parts.DragAndRadio = mode != GroupItemsEditor::Mode::ToggleBar;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto* row = rows_[i];
        const int index = static_cast<int>(i);
        row->Owner().SetActive(index < count);
        if (index >= count) {
            continue;
        }
        // Slots run downwards from zero. With the fallback numbers the row at index 2 lies at -2 *
        // 57 - 4 = -118; the 4 is half of the 8 added to the panel's height.
        row->SetSlot(-index * (rowHeight + delimiter) - ThemeRules::Px(4));
        // Each handler redraws after its edit, so the rows show what the editor now holds. They
        // use editor_ without a check and therefore must not outlive it; DisablePanel removes them
        // first.
        row->SetHandlers({[this](int at) { editor_->SelectDefault(at), Redraw(); },
                          [this](int at) { editor_->Delete(at), Redraw(); },
                          [this](int at, const std::string& text) { editor_->SetCaption(at, text), Redraw(); },
                          [this](int at, const std::string& text) { editor_->SetValue(at, text), Redraw(); }});
        row->SubscribeToClearCaption([this](GroupPanelItemView& cleared) { OnClearCaption(cleared); });
        row->SubscribeToClearItemValue([this](GroupPanelItemView& cleared) { OnClearItemValue(cleared); });
        row->Show(index, editor_->Rows()[i], editor_->ShownCaption(index), parts, width, rowHeight);
    }
    // A reorder changes neither number, so the drag list is not rebuilt in the middle of a drag.
    if (grown || static_cast<int>(dragList_->Items().size()) != count) {
        RebuildDragList();
    }
    // The position is asked for on each redraw, which is how an orientation change moves the panel
    // as well as resizing it.
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

void RadioButtonGroupPanelView::OnClearCaption(const GroupPanelItemView& row)
{
    if (editor_) {
        editor_->SetCaption(row.Index(), "");
        Redraw();
    }
}

void RadioButtonGroupPanelView::OnClearItemValue(const GroupPanelItemView& row)
{
    if (editor_) {
        editor_->SetValue(row.Index(), "");
        Redraw();
    }
}

// Registers the grips of the first `count` rows only, so rows that are switched off cannot take
// part in a drag. Assigning swaps_ replaces the earlier subscription.
void RadioButtonGroupPanelView::RebuildDragList()
{
    dragList_->ClearItems();
    const int count = editor_ ? editor_->Count() : 0;
    for (int i = 0; i < count && i < static_cast<int>(rows_.size()); ++i) {
        dragList_->AddItem(rows_[static_cast<std::size_t>(i)]->DragHandle());
    }
    // Each step the dragged row passes a neighbour is one move; the dragged view keeps its entry.
    swaps_ = dragList_->OnSwapMenuItems.Subscribe([this](ContextMenuItemDragHandle& a, ContextMenuItemDragHandle& b) {
        const auto find = [this](const ContextMenuItemDragHandle& handle) {
            return std::find_if(rows_.begin(), rows_.end(), [&handle](auto* row) { return &row->DragHandle() == &handle; });
        };
        const auto first = find(a);
        const auto second = find(b);
        if (!editor_ || first == rows_.end() || second == rows_.end()) {
            return;
        }
        const auto from = static_cast<int>(first - rows_.begin());
        const auto to = static_cast<int>(second - rows_.begin());
        // The editor decides first; if it refuses the move, the views keep their order too.
        // Swapping two views equals moving one item only between neighbours: in A B C, moving 1 to
        // 2 and swapping 1 with 2 both give A C B. Redraw then gives both rows their new index and
        // slot.
        if (editor_->Move(from, to)) {
            std::iter_swap(first, second);
            Redraw();
        }
    });
}

void RadioButtonGroupPanelView::DisablePanel()
{
    addClick_.Dispose();
    for (auto* row : rows_) {
        // The callbacks go before the editor does, since the rows stay in rows_ for the next
        // EnablePanel.
        row->SetHandlers({});
        row->SubscribeToClearCaption(nullptr);
        row->SubscribeToClearItemValue(nullptr);
    }
    // Emptying the list also makes the next Redraw that has items find a different count and
    // register the grips again.
    dragList_->ClearItems();
    editor_.reset();
    DynamicUiPanel::DisablePanel();
}

} // namespace PVA::GUI
