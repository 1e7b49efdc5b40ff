/*
 * Builds the add-to-favourite dialog's object tree and offers setters through which sizes, texts
 * and colours are applied to it. Build makes a root with a screen blocker and a card; the card
 * holds its ground and a content area with title, buttons and two expandable fields. Parts are
 * kept as handles, and the setters skip a part that is gone. The values given in Build are
 * starting ones that the setters replace at an opening. Positions are measured down from a
 * parent's top edge, hence the negated y values.
 */
#include "menus/dialogs/AddToFavouriteDialogMenuView.h"

#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SvgImage.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "menus/MenuViewParts.h"
#include "menus/dialogs/AddToFavouriteDropdownInput.h"
#include "menus/dialogs/AddToFavouriteDropdownInputGroup.h"
#include "menus/dialogs/AddToFavouriteDropdownInputListItem.h"
#include "shell/MenuItemViewExpandAnimation.h"
#include "shell/GuiRect.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using P = MenuViewParts;

// Makes the row that a field keeps as the template of its list items. It lives under the list's
// rows and is inactive, so it never shows as an item itself.
AddToFavouriteDropdownInputListItem& RowTemplate(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& row = GuiRect::Create(scene, "Row", parent, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {P::Px(200), P::Px(40)});
    row.SetActive(false);
    auto& item = row.AddComponent<AddToFavouriteDropdownInputListItem>();
    item._background = P::Fill(row, {0, 0, 0, 0});
    item._button = row.AddComponent<Button>();
    auto& line = GuiRect::Create(scene, "Delimiter", row, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 1});
    item._delimiter = P::Fill(line, P::FieldColor);
    // The line takes no raycasts, so a tap on it is left to the row's button.
    item._delimiter.Get()->SetRaycastTarget(false);
    item._label = P::Label(P::Stretch(scene, "Label", row), "", P::Px(15), P::TextColor);
    return item;
}

// A field: its box, the entry, the expand arrow at its right end and the list under them.
AddToFavouriteDropdownInput& Field(engine::Scene& scene, engine::SceneObject& content, const char* name)
{
    // Anchored to the top edge with its pivot there, so a taller field extends downwards and the
    // entry stays where it is.
    auto& object = GuiRect::Create(scene, name, content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, P::Px(48)});
    auto& field = object.AddComponent<AddToFavouriteDropdownInput>();
    field._inputBackground = P::Fill(object, P::FieldColor);
    auto& entry = GuiRect::Create(scene, "Input", object, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, P::Px(48)});
    field._input = P::InputField(scene, entry, P::Px(16), engine::TextAnchor::MiddleLeft);
    // The entry's own image is made clear, so the box seen is the field's background. This relies
    // on InputField having put an Image on the entry.
    entry.GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    auto& placeholder = P::Stretch(scene, "Placeholder", entry);
    field._input.Get()->SetPlaceholder(&P::Label(placeholder, "", P::Px(16), P::MutedText));
    auto& expand = GuiRect::Create(scene, "Expand", object, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {P::Px(48), P::Px(48)});
    // Nothing to see, but the fill gives the button an area that can be hit around the smaller
    // icon.
    P::Fill(expand, {0, 0, 0, 0});
    field._expandButton = expand.AddComponent<Button>();
    auto& icon = GuiRect::Create(scene, "ExpandIcon", expand, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {P::Px(24), P::Px(24)});
    auto& arrow = icon.AddComponent<engine::SvgImage>();
    arrow.SetRaycastTarget(false);
    arrow.SetColor(P::MutedText);
    // Without an icon provider the arrow stays blank; the button works all the same.
    if (auto* icons = Core::Utils::IconsBundleProvider::Instance()) {
        arrow.SetIcon(icons->GetIconSprite("navigation_expand_more"));
    }
    field._expandIcon = icon.GetHandle();
    auto& turn = icon.AddComponent<MenuItemViewExpandAnimation>();
    turn.ExpandIconTransform = icon.GetHandle();
    field._expandAnimation = turn;

    // Stretched over the whole field, so it takes on the field's height as that changes; the mask
    // cuts off rows beyond it.
    auto& list = P::Stretch(scene, "List", object);
    list.AddComponent<engine::RectMask2D>();
    // A clear fill lets drags between the rows reach the list.
    P::Fill(list, {0, 0, 0, 0});
    // Starts with no height: the size fitter below sets it from the rows, and the scroll range
    // follows from that.
    auto& rows = GuiRect::Create(scene, "Rows", list, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& grid = P::Grid(rows, {P::Px(200), P::Px(40)}, {0, 0}, 1);
    field._dropdownListGridContent = grid;
    rows.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&list);
    scroll.SetContent(&rows);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // A sibling of the rows, not a child, so it stays in place while they scroll.
    auto& bar = GuiRect::Create(scene, "Scrollbar", list, {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {P::Px(4), 0});
    field._dropdownScrollbar = bar.GetHandle();
    field._dropdownScrollbarImage = P::Fill(bar, P::MutedText);
    field._dropdownScrollbarImage.Get()->SetRaycastTarget(false);
    field._dropdownListPanel = list.GetHandle();
    field._dropdownListPanelContent = rows.GetHandle();
    field._listItemTemplate = RowTemplate(scene, rows);
    list.SetActive(false);
    return field;
}

} // namespace

// Creates the children in drawing order, since later siblings lie over earlier ones: the blocker
// under the card, the ground under the content, the buttons under the fields. Reordering the calls
// changes what covers what.
AddToFavouriteDialogMenuView& AddToFavouriteDialogMenuView::Build(engine::Scene& scene, engine::SceneObject& layer)
{
    auto& root = P::Stretch(scene, "AddToFavouriteDialogMenu", layer);
    auto& view = root.AddComponent<AddToFavouriteDialogMenuView>();
    auto& blocker = P::Stretch(scene, "ScreenBlocker", root);
    view._blockerImage = P::Fill(blocker, P::ScrimColor);
    view._screenBlocker = blocker.AddComponent<Button>();
    // Blocker and card both start hidden. The transition methods below switch the blocker; the
    // card is handed out through LayerParts.
    blocker.SetActive(false);

    // Anchor and pivot are both at the middle of the top edge, so a change of height moves only
    // the card's foot and the top margin stays.
    auto& panel = GuiRect::Create(scene, "Menu", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {P::Px(312), P::Px(320)});
    panel.SetActive(false);
    view._dropdownRect = panel.GetHandle();
    view.ground_ = RoundedPanelGround::Build(scene, panel, P::RowColor);
    auto& content = P::Stretch(scene, "Content", panel);
    view._contentRect = content.GetHandle();
    auto& title = P::TopRow(scene, "Title", content, 0, P::Px(28));
    view._title = P::Label(title, "", P::Px(20), P::TextColor);

    // Drawn first: an expanded field's list lies over the buttons.
    auto& buttons = GuiRect::Create(scene, "Buttons", content, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, P::Px(72)});
    view._buttonsRow = buttons.GetHandle();
    for (const bool accept : {false, true}) {
        // Both buttons start at the same spot; SetButtons moves them apart.
        auto& object = GuiRect::Create(scene, accept ? "Accept" : "Cancel", buttons, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {P::Px(112), P::Px(48)});
        auto parts = P::AnswerButton(scene, object, "", accept ? P::ButtonRole::Primary : P::ButtonRole::Secondary);
        (accept ? view._acceptButton : view._cancelButton) = *parts.second;
        (accept ? view._acceptButtonLabel : view._cancelButtonLabel) = object.GetComponentInChildren<UiLabel>(true);
    }
    // The group holds the fields: the description under the name, the name drawn over it.
    auto& fields = P::Stretch(scene, "Fields", content);
    view._descriptionDropdown = Field(scene, fields, "Description");
    view._nameDropdown = Field(scene, fields, "Name");
    view._dropdownInputGroup = fields.AddComponent<AddToFavouriteDropdownInputGroup>();
    return view;
}

// A running tween writes to the card's transform, so it is stopped together with the view.
void AddToFavouriteDialogMenuView::OnDestroy()
{
    if (_sizeTweener) {
        _sizeTweener->Kill(false);
    }
}

// The parts are filled by Build, so this is of use only after it.
MenuLayerViewParts AddToFavouriteDialogMenuView::LayerParts() const
{
    MenuLayerViewParts parts;
    parts.Panel = _dropdownRect;
    parts.Background = ground_.BackgroundHandle();
    parts.ScreenBlocker = _screenBlocker;
    parts.BlockerImage = _blockerImage;
    return parts;
}

void AddToFavouriteDialogMenuView::TweenSize(float width, float height, double seconds)
{
    // Stops the running tween first; otherwise two would drive the same size, for instance when a
    // field closes before its opening has finished.
    if (_sizeTweener) {
        _sizeTweener->Kill(false);
    }
    if (auto* panel = _dropdownRect.Get()) {
        _sizeTweener = engine::TweenExtensions::SizeDelta(TweenHandlerStaticFactory::Manager(), panel->Transform(), {width, height}, seconds);
    }
}

void AddToFavouriteDialogMenuView::SetSize(float width, float height)
{
    if (auto* panel = _dropdownRect.Get()) {
        panel->Transform().SetSizeDelta({width, height});
    }
}

// The content is stretched over the card, so its offsets are insets: positive from the left and
// bottom, negative from the right and top. With 24 on each side a card of 312 x 320 leaves 264 x
// 272 for the content.
void AddToFavouriteDialogMenuView::SetPadding(int left, int right, int top, int bottom)
{
    if (auto* content = _contentRect.Get()) {
        content->Transform().SetOffsetMin({static_cast<float>(left), static_cast<float>(bottom)});
        content->Transform().SetOffsetMax({-static_cast<float>(right), -static_cast<float>(top)});
    }
}

void AddToFavouriteDialogMenuView::SetTopMargin(float top)
{
    if (auto* panel = _dropdownRect.Get()) {
        panel->Transform().SetAnchoredPosition({panel->Transform().AnchoredPosition().x, -top});
    }
}

void AddToFavouriteDialogMenuView::SetColor(engine::Color color)
{
    if (auto* background = ground_.Background()) {
        background->SetColor(color);
    }
}

void AddToFavouriteDialogMenuView::SetTitle(const std::string& text, float height, float top, std::int32_t fontSize, float letterSpacing,
                                            engine::Color color)
{
    auto* title = _title.Get();
    if (!title) {
        return;
    }
    // Only the height and the y position change; the x parts are kept, so the row's width and
    // sideways place stay as built.
    auto& rect = title->Owner().Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -top});
    title->SetFontSize(fontSize);
    title->SetLetterSpacing(letterSpacing);
    title->SetColor(color);
    title->SetText(text);
}

// Each top counts from the content's upper edge, because the fields' parent covers the content.
// The two are set independently: moving the name doesn't push the description down.
void AddToFavouriteDialogMenuView::SetFieldTops(float name, float description)
{
    for (const auto& [field, top] : {std::pair{_nameDropdown.Get(), name}, std::pair{_descriptionDropdown.Get(), description}}) {
        if (field) {
            auto& rect = field->Owner().Transform();
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, -top});
        }
    }
}

void AddToFavouriteDialogMenuView::SetButtons(float width, float height, float spacing, float top, const std::string& accept, const std::string& cancel)
{
    if (auto* row = _buttonsRow.Get()) {
        // The row stands on the content's foot and the buttons hang from the row's top edge, so it
        // must hold the margin too. With a height of 48 and a top of 24 it is 72 high, and the
        // buttons end exactly at its foot.
        row->Transform().SetSizeDelta({row->Transform().SizeDelta().x, height + top});
    }
    const struct {
        Button* button;
        UiLabel* label;
        float side;
        // Refers to the caller's string without copying it, which holds because the array doesn't
        // outlive this call.
        const std::string& text;
    } buttons[] = {{_cancelButton.Get(), _cancelButtonLabel.Get(), -1, cancel}, {_acceptButton.Get(), _acceptButtonLabel.Get(), 1, accept}};
    for (const auto& b : buttons) {
        if (b.button) {
            auto& rect = b.button->Owner().Transform();
            rect.SetSizeDelta({width, height});
            // The side sign mirrors the buttons about the middle. A width of 112 and a spacing of
            // 16 give 8 + 56 = 64: cancel spans -120 to -8 and accept 8 to 120, which leaves the
            // gap of 16.
            rect.SetAnchoredPosition({b.side * (spacing / 2 + width / 2), -top});
        }
        if (b.label) {
            b.label->SetText(b.text);
        }
    }
}

// Replaces a button's listeners instead of adding to them, since the dialog is filled anew at each
// opening. The new subscriptions are stored in the given list, which has to live as long as they
// should work. Callbacks are registered in the order given and empty ones are left out; with no
// button the list ends up empty.
void AddToFavouriteDialogMenuView::Subscribe(Button* button, std::vector<std::function<void()>> callbacks, std::vector<engine::Subscription>& kept)
{
    kept.clear();
    if (!button) {
        return;
    }
    // Removes listeners from any other source as well, so one click doesn't also run the callbacks
    // of an earlier opening.
    button->OnClick.Clear();
    for (auto& callback : callbacks) {
        if (callback) {
            kept.push_back(button->OnClick.Subscribe(std::move(callback)));
        }
    }
}

void AddToFavouriteDialogMenuView::SubscribeToAccept(std::vector<std::function<void()>> callbacks) { Subscribe(_acceptButton.Get(), std::move(callbacks), accept_); }

void AddToFavouriteDialogMenuView::SubscribeToCancel(std::vector<std::function<void()>> callbacks) { Subscribe(_cancelButton.Get(), std::move(callbacks), cancel_); }

// Reaches the blocker object through its button and shows it as the transition begins;
// OnTransitionExit is the counterpart that hides it, so the two have to be called in pairs.
void AddToFavouriteDialogMenuView::OnTransitionEnter()
{
    if (auto* blocker = _screenBlocker.Get()) {
        blocker->Owner().SetActive(true);
    }
}

void AddToFavouriteDialogMenuView::OnTransitionExit()
{
    if (auto* blocker = _screenBlocker.Get()) {
        blocker->Owner().SetActive(false);
    }
}

} // namespace PVA::GUI
