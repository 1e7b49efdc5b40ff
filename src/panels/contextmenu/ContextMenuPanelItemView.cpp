/*
 * Builds a row of the context-menu editor and shows one entry in it, with an area for the plugin
 * selector below the header. Build creates the parts once with provisional sizes, and Initialize
 * then fills the row for an entry, as often as the row is reused, with sizes and colours from the
 * theme. Unsubscribe ends such a use by dropping the handlers and restoring the template icon.
 * Colours, expansion and height follow the state of the model given to Initialize, and a caption
 * edit leaves through a callback instead of being written to the model here.
 */
#include "panels/contextmenu/ContextMenuPanelItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "panels/framework/ContextMenuItemDragHandle.h"
#include "panels/framework/DragHandleView.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "shell/GuiRect.h"
#include "shell/MenuItemViewExpandAnimation.h"
#include "toolkit/gui/animation/ITransitionAnimation.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;
// The picture of a row whose entry names no icon; Build keeps the resulting sprite as the default.
constexpr const char* TemplateIcon = "action_touch_app";

// May be null, so each reader below has a fallback value.
const PanelsUiSettings* Theme() { return PanelsUiSettings::Instance(); }
float RowHeight() { return Theme() ? Theme()->GetContextMenuEditorPanelItemHeight() : ThemeRules::Px(56); }
float SelectorHeight() { return Theme() ? Theme()->GetContextMenuEditorPanelPluginSelectorCustomHeight() : ThemeRules::Px(232); }

// The pivot is the centre of the box, so the positions given later in Initialize are centres and
// include half widths. The 10 by 10 size only holds until then.
engine::SceneObject& LeftBox(engine::Scene& scene, const char* name, engine::SceneObject& parent)
{
    return GuiRect::Create(scene, name, parent, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
}

engine::SceneObject& RightBox(engine::Scene& scene, const char* name, engine::SceneObject& parent)
{
    return GuiRect::Create(scene, name, parent, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
}

} // namespace

// Initialize uses the part pointers set here without checking them, so a part removed here has to
// be removed there as well.
ContextMenuPanelItemView& ContextMenuPanelItemView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    // The pivot lies on the top edge, so the row grows downwards when it expands and its top stays
    // put.
    auto& row = GuiRect::Create(scene, "ContextMenuItem", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10});
    auto& view = row.AddComponent<ContextMenuPanelItemView>();
    auto& header = GuiRect::Create(scene, "Header", row, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10});
    view.backgroundImage_ = &PanelViewParts::Fill(header, {0, 0, 0, 1});
    auto& top = GuiRect::Create(scene, "DelimiterTop", header, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1});
    view.delimiterTop_ = &PanelViewParts::Fill(top, {0, 0, 0, 0});
    auto& bottom = GuiRect::Create(scene, "DelimiterBottom", header, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 1});
    view.delimiterBottom_ = &PanelViewParts::Fill(bottom, {0, 0, 0, 0});

    view.pullerIcon_ = &LeftBox(scene, "Puller", header);
    auto& grip = DragHandleView::Create(scene, *view.pullerIcon_);
    view.dragHandle_ = &grip.Owner().AddComponent<ContextMenuItemDragHandle>();
    // The handle sits on the grip but its target is the whole row, so dragging the grip moves the
    // row.
    view.dragHandle_->_target = engine::ObjectHandle(&row);

    auto& icon = LeftBox(scene, "MenuIcon", header);
    view.menuIconButton_ = &PanelViewParts::BareIconButton(scene, icon, view.menuIcon_);
    PanelViewParts::SetSprite(*view.menuIcon_, ThemeSprite{TemplateIcon});

    // A click on this area swaps the caption for the input field, which covers nearly the same
    // stretch of the header.
    view.labelRect_ = &GuiRect::Create(scene, "Label", header, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    PanelViewParts::Fill(*view.labelRect_, {0, 0, 0, 0});
    view.labelButton_ = &view.labelRect_->AddComponent<Button>();
    view.label_ = &PanelViewParts::Label(PanelViewParts::Stretch(scene, "Text", *view.labelRect_), "", engine::TextAnchor::MiddleLeft);

    view.inputRect_ = &GuiRect::Create(scene, "Input", header, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    view.inputBackground_ = &PanelViewParts::Fill(*view.inputRect_, {0, 0, 0, 1});
    auto& text = PanelViewParts::Stretch(scene, "Text", *view.inputRect_);
    auto& inputLabel = PanelViewParts::Label(text, "", engine::TextAnchor::MiddleLeft);
    inputLabel.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    view.inputField_ = &view.inputRect_->AddComponent<UiInputField>();
    view.inputField_->SetTextComponent(&inputLabel);
    // On the row, not in the field: a tap on it takes the focus from the field, which hides the field.
    auto& clear = RightBox(scene, "ClearInput", header);
    view.clearInput_ = &PanelViewParts::BareIconButton(scene, clear, view.clearIcon_);
    PanelViewParts::SetSprite(*view.clearIcon_, ThemeSprite{"content_clear"});
    view.inputRect_->SetActive(false);

    auto& expand = RightBox(scene, "Expand", header);
    view.expandButton_ = &PanelViewParts::BareIconButton(scene, expand, view.expandIcon_);
    // One arrow that turns with the row's state, rather than two pictures swapped.
    PanelViewParts::SetSprite(*view.expandIcon_, ThemeSprite{"navigation_expand_more"});
    view.expandIconAnimation_ = &row.AddComponent<MenuItemViewExpandAnimation>();
    // The animation lives on the row and reaches the arrow through this handle.
    view.expandIconAnimation_->ExpandIconTransform = view.expandIcon_->Owner().GetHandle();
    auto& remove = RightBox(scene, "Delete", header);
    view.deleteButton_ = &PanelViewParts::BareIconButton(scene, remove, view.deleteIcon_);
    PanelViewParts::SetSprite(*view.deleteIcon_, ThemeSprite{"action_delete"});

    view.pluginSelectorPanel_ = &GuiRect::Create(scene, "PluginSelectorArea", row, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10});
    // Read after the template icon has been set, since this is what Unsubscribe puts back.
    view.defaultIconSprite_ = view.menuIcon_->GetIcon();
    return view;
}

// Fills the row for one entry, new or reused. The expand, icon, delete, clear and reset actions
// aren't set here; they come from ContextMenuPanelItemCallbacks::Bind.
void ContextMenuPanelItemView::Initialize(const Network::ContextMenuItemModel& model, CaptionCallback onCaptionEdited)
{
    model_ = model;
    onCaptionEdited_ = std::move(onCaptionEdited);
    labelClick_ = labelButton_->OnClick.Subscribe([this] { OnBackgroundClick(); });
    // Losing the focus only hides the field; the typed text is dealt with in OnInputEndEdit.
    inputDeselected_ = inputField_->OnDeselected.Subscribe([this] { ShowInput(false); });
    inputEndEdit_ = inputField_->OnEndEdit().Subscribe([this](const std::string& text, auto) { OnInputEndEdit(text); });

    const auto* theme = Theme();
    const float height = RowHeight();
    const auto iconSize = theme ? theme->GetContextMenuEditorPanelItemIconSize() : engine::Vector2{ThemeRules::Px(24), ThemeRules::Px(24)};
    const auto puller = theme ? theme->GetContextMenuEditorPanelItemPullerObjectSize() : engine::Vector2{height, height};
    const float iconLeft = theme ? theme->GetContextMenuEditorPanelItemIconMarginLeft() : ThemeRules::Px(16);
    const float expandRight = theme ? theme->GetContextMenuEditorPanelItemExpandIconMarginRight() : ThemeRules::Px(56);
    const float deleteRight = theme ? theme->GetContextMenuEditorPanelItemDeleteIconMarginRight() : ThemeRules::Px(16);
    const float delimiter = theme ? theme->GetContextMenuEditorPanelItemDelimiterHeight() : 1.0f;
    const auto labelMargin = theme ? theme->GetContextMenuEditorPanelItemLabelMargin() : engine::RectOffset{};
    const auto inputMargin = theme ? theme->GetContextMenuEditorPanelItemInputMargin() : engine::RectOffset{};
    const int fontSize = theme ? theme->GetContextMenuEditorPanelItemLabelFontSize() : ThemeRules::Font(16);

    backgroundImage_->Owner().Transform().SetSizeDelta({0, height});
    backgroundImage_->SetColor(theme ? theme->GetContextMenuEditorPanelItemBackgroundColor() : engine::Color{0.16f, 0.18f, 0.21f, 1});
    const engine::Color line{1, 1, 1, 0.08f};
    delimiterBottom_->SetColor(line);
    delimiterBottom_->Owner().Transform().SetSizeDelta({0, delimiter});
    delimiterTop_->Owner().Transform().SetSizeDelta({0, delimiter});

    // From the left: grip, icon, caption; from the right: delete, expand.
    PanelViewParts::Place(*pullerIcon_, {0, 0.5f}, {puller.x / 2, 0}, puller);
    // The buttons are squares as high as the row while their pictures keep iconSize, so a tap
    // beside a picture still counts.
    const float iconBox = height;
    // With the fallback sizes, taking Px as one to one, this is 56 + 16 / 2 + 24 / 2 = 76, so the
    // picture spans 64 to 88.
    const float iconX = puller.x + iconLeft / 2 + iconSize.x / 2;
    PanelViewParts::Place(menuIconButton_->Owner(), {0, 0.5f}, {iconX, 0}, {iconBox, iconBox});
    menuIcon_->Owner().Transform().SetSizeDelta(iconSize);
    // Measured from the right edge, hence the negative x: the fallback centre is -16 - 12 = -28.
    PanelViewParts::Place(deleteButton_->Owner(), {1, 0.5f}, {-deleteRight - iconSize.x / 2, 0}, {iconBox, iconBox});
    deleteIcon_->Owner().Transform().SetSizeDelta(iconSize);
    PanelViewParts::Place(expandButton_->Owner(), {1, 0.5f}, {-expandRight - iconSize.x / 2, 0}, {iconBox, iconBox});
    expandIcon_->Owner().Transform().SetSizeDelta(iconSize);
    // One box further left than the expand button, so the two meet without overlapping: with the
    // fallbacks expand is centred at 68 from the right and clear at 56 + 12 + 56 = 124.
    const float clearX = expandRight + iconSize.x / 2 + iconBox;
    PanelViewParts::Place(clearInput_->Owner(), {1, 0.5f}, {-clearX, 0}, {iconBox, iconBox});
    // The caption takes what the buttons leave free. With the fallbacks and no margins it starts
    // 88 from the left and ends 124 + 12 = 136 from the right.
    const float textLeft = iconX + iconSize.x / 2 + labelMargin.left;
    const float textRight = clearX + iconSize.x / 2 + labelMargin.right;
    labelRect_->Transform().SetOffsetMin({textLeft, labelMargin.bottom});
    labelRect_->Transform().SetOffsetMax({-textRight, -labelMargin.top});
    // The field is wider than the caption by the input margins, and its text is inset by the same
    // amounts below, so the text doesn't shift sideways when editing starts. With a left margin of
    // 8 the field begins at 80 and its text at 88 again.
    inputRect_->Transform().SetOffsetMin({textLeft - inputMargin.left, inputMargin.bottom});
    inputRect_->Transform().SetOffsetMax({-textRight + inputMargin.right, -inputMargin.top});
    inputBackground_->SetColor(theme ? theme->GetContextMenuEditorPanelItemInputBackgroundColor() : engine::Color{0.2f, 0.22f, 0.25f, 1});
    if (auto* text = inputField_->Label()) {
        text->Owner().Transform().SetOffsetMin({inputMargin.left, 0});
        text->Owner().Transform().SetOffsetMax({-inputMargin.right, 0});
    }
    clearIcon_->Owner().Transform().SetSizeDelta(iconSize);
    label_->SetFontSize(fontSize);
    inputField_->SetFontSize(fontSize);
    // The selector's area starts one row height below the row's top.
    auto& area = pluginSelectorPanel_->Transform();
    area.SetAnchoredPosition({0, -height});
    // Height() adds the same SelectorHeight(), so an expanded row ends where this area ends.
    area.SetSizeDelta({0, SelectorHeight()});

    // A pooled row keeps the fade it made the first time; each filling plays it again.
    if (!startAnimation_) {
        // Without a factory the row appears with no fade, and the next filling tries again.
        if (const auto* factory = TransitionAnimationFactory::Instance()) {
            startAnimation_ = factory->Create(TransitionAnimationType::Fade, Owner(), backgroundImage_);
        }
    }
    // Content, colours, height and a closed input field are all set before the row becomes active,
    // so nothing of the entry it held before is shown.
    UpdateContent();
    UpdateState(model_.State());
    ShowInput(false);
    Owner().SetActive(true);
    if (startAnimation_) {
        startAnimation_->Enter(nullptr);
    }
}

// Also overwrites whatever was typed in the field. With an empty caption there is nothing to
// clear, so the clear button is greyed out and ignores clicks.
void ContextMenuPanelItemView::UpdateContent()
{
    label_->SetText(model_.Caption());
    inputField_->SetText(model_.Caption());
    clearIcon_->SetColor(ThemeRules::GlobalIconColor(model_.Caption().empty() ? State::Disabled : State::Enabled));
    clearInput_->Interactable = !model_.Caption().empty();
    UpdateIcon();
}

// An empty name, a missing provider or an icon that isn't found leaves the present picture, which
// on a reused row is the default restored by Unsubscribe.
void ContextMenuPanelItemView::UpdateIcon()
{
    auto* icons = Core::Utils::IconsBundleProvider::Instance();
    if (model_.IconName().empty() || !icons) {
        return;
    }
    if (auto sprite = icons->GetIconSprite(model_.IconName())) {
        menuIcon_->SetIcon(std::move(sprite));
    }
}

// The argument reaches only the base class. The parts drawn here follow model_.State(), so a call
// with another state neither recolours them nor folds the row.
void ContextMenuPanelItemView::UpdateState(InteractableComponentStateType state)
{
    PanelItemViewBase::UpdateState(state);
    const auto* theme = Theme();
    const auto shown = model_.State();
    const auto labelColor = theme ? theme->GetContextMenuEditorPanelItemLabelColor(shown) : ThemeRules::GlobalLabelColor(shown);
    label_->SetColor(labelColor);
    inputField_->SetFontColor(labelColor, false);
    menuIcon_->SetColor(ThemeRules::GlobalIconColor(shown));
    expandIcon_->SetColor(ThemeRules::GlobalIconColor(shown));
    // Drawn as enabled whatever the entry's state, unlike the other icons.
    deleteIcon_->SetColor(ThemeRules::GlobalIconColor(State::Enabled));
    // Selected is the state of the entry whose selector is open. Height() reads this flag, so it
    // has to be set before SetHeight runs.
    isExpanded_ = shown == State::Selected;
    if (expandIconAnimation_) {
        expandIconAnimation_->UpdateState(shown);
    }
    UpdateIcon();
    SetHeight();
}

// With the fallbacks, taking Px as one to one, a folded row is 56 high and an expanded one 56 +
// 232 = 288.
float ContextMenuPanelItemView::Height() const { return RowHeight() + (isExpanded_ ? SelectorHeight() : 0.0f); }

void ContextMenuPanelItemView::SetHeight()
{
    auto& rect = Owner().Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, Height()});
}

// Leaves the height alone, just as SetHeight leaves the width, so the two can run in either order.
void ContextMenuPanelItemView::SetWidth(float width)
{
    auto& rect = Owner().Transform();
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

// Moves the row at once. During a drag only the handle's default position is updated, so a new
// layout doesn't pull the row away from the pointer.
void ContextMenuPanelItemView::TweenPosition(float y)
{
    dragHandle_->SetDefaultPosition({0, y});
    if (!dragHandle_->IsDragging()) {
        Owner().Transform().SetAnchoredPosition({0, y});
    }
}

// The lambda has its own copy of the callback but only a reference to the row, so the subscription
// in slot must not outlive the row. An empty callback makes the click do nothing.
Button& ContextMenuPanelItemView::Bind(engine::Subscription& slot, Button& button, ContextMenuPanelItemView& row, const RowCallback& callback)
{
    slot = button.OnClick.Subscribe([&row, callback] {
        if (callback) {
            callback(row);
        }
    });
    return button;
}

void ContextMenuPanelItemView::SubscribeToExpand(RowCallback callback) { Bind(expandClick_, *expandButton_, *this, callback); }
void ContextMenuPanelItemView::SubscribeToIconSelect(RowCallback callback) { Bind(iconClick_, *menuIconButton_, *this, callback); }
void ContextMenuPanelItemView::SubscribeToDelete(RowCallback callback) { Bind(deleteClick_, *deleteButton_, *this, callback); }
void ContextMenuPanelItemView::SubscribeToClearInput(RowCallback callback) { Bind(clearClick_, *clearInput_, *this, callback); }

// Readies the row for reuse. Afterwards its buttons and caption do nothing until Initialize and
// the SubscribeTo methods have run again.
void ContextMenuPanelItemView::Unsubscribe()
{
    for (auto* slot : {&expandClick_, &iconClick_, &deleteClick_, &clearClick_, &labelClick_, &inputEndEdit_, &inputDeselected_}) {
        slot->Dispose();
    }
    dragHandle_->ClearSubscriptions();
    onCaptionEdited_ = nullptr;
    onMenuItemResetClick_ = nullptr;
    // Needed because UpdateIcon keeps the old picture for an entry without an icon, which would
    // otherwise show the icon of the entry before it.
    menuIcon_->SetIcon(defaultIconSprite_);
}

// Folds through the expand button's own click, so the handler does the same work as for a user's
// click. The arrow is turned first, without waiting for the model's state.
void ContextMenuPanelItemView::ManualFold()
{
    if (expandIconAnimation_) {
        expandIconAnimation_->UpdateState(State::Enabled);
    }
    expandButton_->OnClick.Invoke();
}

void ContextMenuPanelItemView::OnPluginSelectorPanelAttach(PluginSelectorPanelView& selector)
{
    // The action is looked up at the click, not when the selector is attached, so after
    // Unsubscribe a reset click does nothing.
    selector.SubscribeToResetClick([this] {
        if (onMenuItemResetClick_) {
            onMenuItemResetClick_(*this);
        }
    });
}

void ContextMenuPanelItemView::OnInputEndEdit(const std::string& text)
{
    ShowInput(false);
    // Only a real change is reported: leaving "Copy" as "Copy" calls no handler and so makes no
    // edit.
    if (text != model_.Caption() && onCaptionEdited_) {
        // The handler may redraw this row with the entry's new caption.
        auto handler = onCaptionEdited_;
        // Called through a local copy, because a redraw may replace or clear onCaptionEdited_
        // while the handler is still running. The row isn't touched afterwards, as the handler may
        // have filled it anew.
        handler(*this, text);
        return;
    }
    // Puts the model's caption back, which discards typed text when no handler is set.
    UpdateContent();
}

void ContextMenuPanelItemView::OnBackgroundClick()
{
    ShowInput(true);
    // Comes after ShowInput, since the field's object is inactive until then.
    inputField_->ActivateInputField();
}

// Caption and field are switched together, so exactly one of them is visible.
void ContextMenuPanelItemView::ShowInput(bool show)
{
    inputRect_->SetActive(show);
    label_->Owner().SetActive(!show);
}

} // namespace PVA::GUI
