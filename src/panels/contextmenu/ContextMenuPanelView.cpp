/*
 * Lays out the panel and moves its rows between two lists: menuItems_ holds the shown rows in menu
 * order, spare_ the hidden ones kept for reuse. The target heights are computed from the shown
 * rows on each call, while the panel's real size may still be tweening towards them. A change to
 * the rows therefore needs RecalculateContentHeight for the panel and scroll area, and
 * RecalculateMenuItemsPosition for the rows themselves. A request to centre a row is held in
 * scrollTarget_ until the height tween ends. The one plugin selector is reparented between the
 * panel and a row.
 */
#include "panels/contextmenu/ContextMenuPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SvgImage.h"
#include "foundation/app/OrientationTools.h"
#include "panels/contextmenu/ContextMenuPanelItemView.h"
#include "panels/framework/ContextMenuItemDragHandle.h"
#include "panels/framework/PanelDraggableListItemGroup.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "shell/GuiRect.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;

// Read anew at each use, so the helpers below fall back to fixed measures whenever there is no
// theme instance.
const PanelsUiSettings* Theme() { return PanelsUiSettings::Instance(); }
float AddHeight() { return Theme() ? Theme()->GetContextMenuEditorPanelAddNewItemHeight() : ThemeRules::Px(48); }
engine::RectOffset ScrollMargin() { return Theme() ? Theme()->GetContextMenuEditorPanelScrollMargin() : engine::RectOffset{}; }
engine::RectOffset AddMargin() { return Theme() ? Theme()->GetContextMenuEditorPanelAddNewItemMargin() : engine::RectOffset{}; }
float Delimiter() { return Theme() ? Theme()->GetContextMenuEditorPanelItemDelimiterHeight() : 1.0f; }

} // namespace

DynamicUiPanel& ContextMenuPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<ContextMenuPanelView>(scene, parent, "ContextMenuPanel");
    view.scroll_ = &GuiRect::Create(scene, "Scroll", view.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    PanelViewParts::Fill(*view.scroll_, {0, 0, 0, 0});
    view.scroll_->AddComponent<engine::RectMask2D>();
    // Anchored and pivoted at its top edge, so the content grows downwards and rows sit at zero or
    // negative y.
    view.content_ = &GuiRect::Create(scene, "Content", *view.scroll_, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    view.scrollRect_ = &view.scroll_->AddComponent<engine::ScrollRect>();
    view.scrollRect_->SetViewport(view.scroll_);
    view.scrollRect_->SetContent(view.content_);
    view.scrollRect_->SetHorizontal(false);
    view.itemGroup_ = &view.content_->AddComponent<PanelDraggableListItemGroup>();
    view.itemGroup_->_scroll = *view.scrollRect_;

    auto& add = GuiRect::Create(scene, "AddNewItem", view.Owner(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10});
    PanelViewParts::Fill(add, {0, 0, 0, 0});
    view.addNewItem_ = &add.AddComponent<Button>();
    auto& text = PanelViewParts::Stretch(scene, "Label", add);
    view.addNewItemLabel_ = &PanelViewParts::Label(text, "", engine::TextAnchor::MiddleCenter);

    // The cast is to a reference, so a builder that returned another panel type would throw here
    // instead of leaving a null pointer.
    view.pluginSelectorPanel_ = &dynamic_cast<PluginSelectorPanelView&>(PluginSelectorPanelView::Build(scene, view.Owner()));
    return view;
}

// Runs its body once, however often Awake and EnablePanel call it. The swap subscription made here
// therefore lasts across DisablePanel, which clears just the callback behind it.
void ContextMenuPanelView::Wake()
{
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    auto& selector = *pluginSelectorPanel_;
    selector.EnablePanel();
    // Comes after the selector is enabled, so that it starts out hidden under the panel.
    AttachPluginSelector(nullptr);
    swaps_ = itemGroup_->OnSwapMenuItems.Subscribe([this](ContextMenuItemDragHandle& a, ContextMenuItemDragHandle& b) {
        const auto owner = [this](const ContextMenuItemDragHandle& handle) -> ContextMenuPanelItemView* {
            const auto found = std::find_if(menuItems_.begin(), menuItems_.end(), [&handle](auto* row) { return &row->DragHandle() == &handle; });
            return found == menuItems_.end() ? nullptr : *found;
        };
        // The group reports grips, not rows. Both must belong to listed rows before anything is
        // swapped, or the list would end up half changed.
        auto* first = owner(a);
        auto* second = owner(b);
        if (!first || !second) {
            return;
        }
        // The list is swapped before the callback runs, so positions looked up inside the callback
        // are already the new ones.
        std::iter_swap(std::find(menuItems_.begin(), menuItems_.end(), first), std::find(menuItems_.begin(), menuItems_.end(), second));
        if (onSwapMenuItems_) {
            onSwapMenuItems_(*first, *second);
        }
    });
    WakeBase();
}

void ContextMenuPanelView::EnablePanel()
{
    Wake();
    ShowPanel();
    const auto* theme = Theme();
    _background->SetColor(theme ? theme->GetContextMenuEditorPanelColor() : engine::Color{0.12f, 0.13f, 0.15f, 1});
    addNewItemLabel_->SetText(theme ? theme->GetContextMenuEditorPanelAddItemText() : std::string("Add item"));
    addNewItemLabel_->SetFontSize(theme ? theme->GetContextMenuEditorPanelAddItemFontSize() : ThemeRules::Font(14));
    RecalculateContentHeight();
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

void ContextMenuPanelView::DisablePanel()
{
    AttachPluginSelector(nullptr);
    // Puts the rows among the spares, so the next time the panel is shown its list has to be
    // filled again.
    Clear();
    addClick_.Dispose();
    beginDrag_.Dispose();
    onSwapMenuItems_ = nullptr;
    DynamicUiPanel::DisablePanel();
}

void ContextMenuPanelView::Clear()
{
    AttachPluginSelector(nullptr);
    // RemoveItem erases from menuItems_, so the loop takes the last row each time instead of
    // iterating over a list that changes under it.
    while (!menuItems_.empty()) {
        RemoveItem(*menuItems_.back());
    }
}

ContextMenuPanelItemView& ContextMenuPanelView::RentRow()
{
    // A rented row is in neither list until AddMenuItem takes it. A spare still has the content of
    // its last use, so it has to be initialized again.
    if (!spare_.empty()) {
        auto* row = spare_.back();
        spare_.pop_back();
        return *row;
    }
    return ContextMenuPanelItemView::Build(Owner().GetScene(), *content_);
}

void ContextMenuPanelView::AddMenuItem(ContextMenuPanelItemView& row)
{
    menuItems_.push_back(&row);
    itemGroup_->AddItem(row.DragHandle());
    row.SetWidth(0);
    row.Owner().SetActive(true);
}

void ContextMenuPanelView::RemoveItem(ContextMenuPanelItemView& row)
{
    const auto found = std::find(menuItems_.begin(), menuItems_.end(), &row);
    // A row that is not listed is ignored, which keeps a second removal from putting it among the
    // spares twice.
    if (found == menuItems_.end()) {
        return;
    }
    // The selector has to leave before the row is hidden. Otherwise it would be hidden along with
    // the row and stay the child of a spare.
    if (pluginSelectorPanel_->Owner().Parent() == &row.PluginSelectorArea()) {
        AttachPluginSelector(nullptr);
    }
    menuItems_.erase(found);
    itemGroup_->RemoveItem(row.DragHandle());
    row.Unsubscribe();
    row.Owner().SetActive(false);
    spare_.push_back(&row);
}

float ContextMenuPanelView::ContentHeight() const
{
    // A delimiter is counted after the last row too: rows of 40 and 60 with a delimiter of 1 give
    // 102.
    float height = 0;
    for (const auto* row : menuItems_) {
        height += row->Height() + Delimiter();
    }
    return height;
}

float ContextMenuPanelView::Width() const
{
    const auto* parent = Owner().Parent();
    const float parentWidth = parent ? parent->Transform().GetRect().width : Transform().GetRect().width;
    const float maxWidth = Theme() ? Theme()->GetPanelMaxWidth(AttributeEditorPanelType::ContextMenu) : parentWidth;
    // A theme maximum of zero or less means no limit. With a parent 400 wide, a maximum of 320
    // gives 320 and a maximum of 0 gives 400.
    return maxWidth > 0 ? std::min(parentWidth, maxWidth) : parentWidth;
}

// The wanted height is the rows plus the add button and all vertical margins, held between the two
// limits. With limits of 232 and 360, a wanted 100 gives 232, 300 stays 300 and 500 gives 360, the
// rest being reached by scrolling.
float ContextMenuPanelView::PanelHeight() const
{
    const auto* theme = Theme();
    const float wanted = ContentHeight() + ScrollMargin().top + ScrollMargin().bottom + AddHeight() + AddMargin().top + AddMargin().bottom;
    const float minimum = theme ? theme->GetContextMenuEditorPanelHeight() : ThemeRules::Px(232);
    float maximum = theme ? theme->GetContextMenuEditorPanelMaximumHeight() : ThemeRules::Px(360);
    // Never taller than the overlay it stands in.
    if (const auto* parent = Owner().Parent(); parent && parent->Transform().GetRect().height > 0) {
        maximum = std::min(maximum, parent->Transform().GetRect().height);
    }
    return std::max(minimum, std::min(wanted, maximum));
}

float ContextMenuPanelView::ViewportHeight() const
{
    const auto margin = ScrollMargin();
    const auto addMargin = AddMargin();
    // Based on the target height, not the current size, so during a tween this is already the
    // viewport's final height.
    return PanelHeight() - margin.top - margin.bottom - AddHeight() - addMargin.top - addMargin.bottom;
}

void ContextMenuPanelView::RecalculateContentHeight()
{
    const float width = Width();
    const float height = PanelHeight();
    // The running tween is stopped first, since two tweens would both write the panel's size.
    if (heightTweener_) {
        heightTweener_->Kill(false);
        heightTweener_.reset();
    }
    auto& rect = Transform();
    // The width applies at once. With a tween manager the present height is kept as the tween's
    // starting point; without one the final height is set directly.
    rect.SetSizeDelta({width, TweenHandlerStaticFactory::HasTweenManager() ? rect.SizeDelta().y : height});
    if (TweenHandlerStaticFactory::HasTweenManager()) {
        heightTweener_ = TweenHandlerStaticFactory::TweenSizeDelta2D(rect, {width, height}, HeightTweenSeconds, TweenerPlayStyle::Once);
        // A row waiting to be centred waits for this tween instead of the one it stopped.
        if (scrollTarget_.Get()) {
            CentreOnceSized();
        }
    }
    const auto margin = ScrollMargin();
    const auto addMargin = AddMargin();
    // The add button's block is fixed to the panel's bottom edge, so the scroll area ends above it
    // and the button stays in view while the list scrolls.
    const float addBlock = AddHeight() + addMargin.top + addMargin.bottom;
    scroll_->Transform().SetOffsetMin({margin.left, margin.bottom + addBlock});
    scroll_->Transform().SetOffsetMax({-margin.right, -margin.top});
    content_->Transform().SetSizeDelta({0, ContentHeight()});
    // A list that shrank (a row folded or went) is not left scrolled past its end.
    const float viewport = ViewportHeight();
    // When everything fits there is nothing to scroll, so the content goes back to the top.
    if (ContentHeight() <= viewport) {
        content_->Transform().SetAnchoredPosition({0, 0});
    } else {
        scrollRect_->SetVerticalNormalizedPosition(std::clamp(scrollRect_->VerticalNormalizedPosition(), 0.0f, 1.0f));
    }
    auto& add = addNewItem_->Owner().Transform();
    add.SetOffsetMin({addMargin.left, addMargin.bottom});
    add.SetOffsetMax({-addMargin.right, addMargin.bottom + AddHeight()});
    // The selector is updated last, after the sizes around it have been set.
    if (pluginSelectorPanel_->Owner().ActiveSelf()) {
        pluginSelectorPanel_->UpdatePanel();
    }
}

void ContextMenuPanelView::RecalculateMenuItemsPosition()
{
    float y = 0;
    for (auto* row : menuItems_) {
        // Each row starts where the one before it ends: after a row of 40 and a delimiter of 1,
        // the second row goes to -41. The sum must match the one in ContentHeight.
        row->TweenPosition(-y);
        y += row->Height() + Delimiter();
    }
}

void ContextMenuPanelView::SubscribeToAddNewItem(std::function<void()> callback)
{
    addClick_ = addNewItem_->OnClick.Subscribe(std::move(callback));
}

void ContextMenuPanelView::UpdateNewItemButtonState(bool interactable)
{
    // The flag and the label colour are set together, so the button's look agrees with whether it
    // can be tapped.
    addNewItem_->Interactable = interactable;
    const auto state = interactable ? State::Enabled : State::Disabled;
    addNewItemLabel_->SetColor(Theme() ? Theme()->GetContextMenuEditorPanelAddItemColor(state) : ThemeRules::GlobalLabelColor(state));
}

// The normalized position runs from 1 at the top to 0 at the bottom.
void ContextMenuPanelView::ScrollToBottom() { scrollRect_->SetVerticalNormalizedPosition(0); }

void ContextMenuPanelView::ScrollToToItem(const ContextMenuPanelItemView& row)
{
    // One target is held at a time, so a later request replaces one still waiting. The handle lets
    // the row disappear in the meantime.
    scrollTarget_ = engine::Handle<ContextMenuPanelItemView>(const_cast<ContextMenuPanelItemView*>(&row));
    CentreOnceSized();
}

void ContextMenuPanelView::CentreOnceSized()
{
    // A scroll position set while the viewport still grows would be off once it stops.
    if (heightTweener_ && !heightTweener_->Completed()) {
        // The panel may be gone when the tween ends.
        heightTweener_->OnComplete([self = engine::Handle<ContextMenuPanelView>(this)] {
            if (auto* view = self.Get()) {
                view->CentreOnceSized();
            }
        });
        return;
    }
    auto* row = scrollTarget_.Get();
    // Cleared before use, so that a later resize does not centre the same row again.
    scrollTarget_ = {};
    // The row may have gone to the spares while the tween ran. It still exists then, so the handle
    // alone would not tell.
    if (row && std::find(menuItems_.begin(), menuItems_.end(), row) != menuItems_.end()) {
        CentreRow(*row);
    }
}

void ContextMenuPanelView::CentreRow(const ContextMenuPanelItemView& row)
{
    const float viewport = ViewportHeight();
    const float content = ContentHeight();
    // Also keeps the division below from having a zero divisor.
    if (content <= viewport) {
        return;
    }
    // The row's middle at the viewport's middle, as far as the list reaches.
    const float top = -row.Owner().Transform().AnchoredPosition().y;
    // With a viewport of 200, content of 500 and a row of 40 at 240, the wanted offset is 240 + 20
    // - 100 = 160 out of 300, a normalized position of about 0.47. Rows near either end are
    // clamped, so they show off centre.
    const float wanted = std::clamp(top + row.Height() / 2 - viewport / 2, 0.0f, content - viewport);
    scrollRect_->SetVerticalNormalizedPosition(1 - wanted / (content - viewport));
}

void ContextMenuPanelView::SubscribeToMenuItemBeginDrag(Row callback)
{
    // Finds the row by its grip at the time of the drag, so rows added after subscribing are
    // covered too.
    beginDrag_ = itemGroup_->OnItemBeginDrag.Subscribe([this, callback = std::move(callback)](ContextMenuItemDragHandle& handle) {
        for (auto* row : menuItems_) {
            if (&row->DragHandle() == &handle && callback) {
                callback(*row);
                return;
            }
        }
    });
}

void ContextMenuPanelView::AttachPluginSelector(ContextMenuPanelItemView* row)
{
    auto& selector = pluginSelectorPanel_->Owner();
    if (row) {
        const auto* theme = Theme();
        // The anchors and pivot below hang the selector from the top centre of the row's area,
        // whatever its placement was before.
        selector.SetParent(&row->PluginSelectorArea(), false);
        auto& rect = selector.Transform();
        rect.SetAnchorMin({0.5f, 1});
        rect.SetAnchorMax({0.5f, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetAnchoredPosition({0, 0});
        pluginSelectorPanel_->UseCustomLayout(theme ? theme->GetContextMenuEditorPanelPluginSelectorCustomHeight() : ThemeRules::Px(232),
                                              theme ? theme->GetContextMenuEditorPanelPluginSelectorCustomContentPadding() : engine::RectOffset{});
        selector.SetActive(true);
        return;
    }
    // The parent doubles as the record of which row holds the selector, and RemoveItem compares
    // against it.
    selector.SetParent(&Owner(), false);
    selector.SetActive(false);
}

} // namespace PVA::GUI
