/*
 * Builds and fills one row of the item editor: grip, radio button, caption and value fields with
 * clear buttons, and a delete button. Build creates the objects once with provisional sizes; Show
 * then sets geometry, texts, colours and which parts are visible, and can run again for other
 * data. Taps and finished edits go out through handlers_ with the row's current index, while the
 * clear buttons have their own subscriptions that pass the row itself. SetSlot places the row in
 * its list.
 */
#include "panels/groups/GroupPanelItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/ContextMenuItemDragHandle.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"


namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;

// Makes an input field with a background and two stretched labels, one for the text and one for
// the placeholder. Both labels are set to overflow sideways, so a long text stays on one line. The
// 10 by 10 size holds only until Show places the field.
UiInputField& Field(engine::Scene& scene, engine::SceneObject& row, const char* name, engine::Image*& background)
{
    auto& object = GuiRect::Create(scene, name, row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {10, 10});
    background = &PanelViewParts::Fill(object, {0, 0, 0, 1});
    auto& text = PanelViewParts::Stretch(scene, "Text", object);
    auto& label = PanelViewParts::Label(text, "", engine::TextAnchor::MiddleLeft);
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    auto& field = object.AddComponent<UiInputField>();
    field.SetTextComponent(&label);
    auto& placeholder = PanelViewParts::Stretch(scene, "Placeholder", object);
    PanelViewParts::Label(placeholder, "", engine::TextAnchor::MiddleLeft).SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    field.SetPlaceholder(placeholder.GetComponent<UiLabel>());
    return field;
}

engine::Subscription OnTap(Button& button, GroupPanelItemView& row, GroupPanelItemView::RowCallback callback)
{
    // An empty callback gives an empty subscription; calling an empty std::function on a tap would
    // throw.
    if (!callback) {
        return {};
    }
    return button.OnClick.Subscribe([&row, callback = std::move(callback)] { callback(row); });
}

// Over the field's right end, drawn after it so it takes its own taps.
Button& ClearButton(engine::Scene& scene, engine::SceneObject& row, const char* name, engine::SvgImage*& icon)
{
    auto& object = GuiRect::Create(scene, name, row, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& button = PanelViewParts::BareIconButton(scene, object, icon);
    PanelViewParts::SetSprite(*icon, ThemeSprite{"content_clear"});
    return button;
}

} // namespace

// The parts depend on Show for their real positions, so a row is not ready for display straight
// after this call.
GroupPanelItemView& GroupPanelItemView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& row = GuiRect::Create(scene, "GroupItem", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10});
    auto& view = row.AddComponent<GroupPanelItemView>();
    view.background_ = &PanelViewParts::Fill(row, {0, 0, 0, 1});
    auto& handle = GuiRect::Create(scene, "DragHandle", row, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    PanelViewParts::Icon(scene, handle, ThemeSprite{"action_drag_indicator"}).Owner().Transform().SetSizeDelta({ThemeRules::Px(24), ThemeRules::Px(24)});
    // A clear ground that takes the press for the grip.
    handle.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    view.handle_ = &handle;
    view.dragHandle_ = &handle.AddComponent<ContextMenuItemDragHandle>();
    // The grip's target is the whole row, not the small handle object it sits on.
    view.dragHandle_->_target = engine::ObjectHandle(&row);
    auto& radio = GuiRect::Create(scene, "Radio", row, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    view.radio_ = &PanelViewParts::BareIconButton(scene, radio, view.radioIcon_);
    engine::Image* captionBackground = nullptr;
    view.caption_ = &Field(scene, row, "Caption", captionBackground);
    engine::Image* valueBackground = nullptr;
    view.value_ = &Field(scene, row, "Value", valueBackground);
    view.clearCaption_ = &ClearButton(scene, row, "ClearCaption", view.clearCaptionIcon_);
    view.clearValue_ = &ClearButton(scene, row, "ClearValue", view.clearValueIcon_);
    auto& remove = GuiRect::Create(scene, "Delete", row, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    view.delete_ = &PanelViewParts::BareIconButton(scene, remove, view.deleteIcon_);
    PanelViewParts::SetSprite(*view.deleteIcon_, ThemeSprite{"action_delete"});
    return view;
}

void GroupPanelItemView::Show(int index, const GroupPanelItemModel& model, const std::string& caption, Parts parts, float width, float height)
{
    // The index and a copy of the model are kept because the click and edit callbacks below read
    // them after this call has returned.
    index_ = index;
    model_ = model;
    height_ = std::max(height, 1.0f);
    const auto* settings = PanelsUiSettings::Instance();
    auto& rect = Owner().Transform();
    // Only the height is set; the width part keeps what the row already has.
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    background_->SetColor(settings ? settings->GetRadioButtonGroupEditorPanelItemBackgroundColor() : engine::Color{0.16f, 0.18f, 0.21f, 1});
    const float icon = ThemeRules::Px(48);
    const float gap = ThemeRules::Px(8);
    // Running left edge of the free space: it stays 0 without grip and radio button and becomes
    // two icon widths with them.
    float x = 0;
    handle_->SetActive(parts.DragAndRadio);
    radio_->Owner().SetActive(parts.DragAndRadio);
    if (parts.DragAndRadio) {
        PanelViewParts::Place(*handle_, {0, 0.5f}, {x + icon / 2, 0}, {icon, icon});
        x += icon;
        PanelViewParts::Place(radio_->Owner(), {0, 0.5f}, {x + icon / 2, 0}, {icon, icon});
        x += icon;
        radioIcon_->Owner().Transform().SetSizeDelta({icon / 2, icon / 2});
        PanelViewParts::SetSprite(*radioIcon_, ThemeSprite{model.State == State::Selected ? "toggle_radio_button_checked" : "toggle_radio_button_unchecked"});
        radioIcon_->SetColor(ThemeRules::GlobalIconColor(model.State == State::Selected ? State::Selected : State::Enabled));
    }
    delete_->Owner().SetActive(parts.Delete);
    PanelViewParts::Place(delete_->Owner(), {1, 0.5f}, {-icon / 2, 0}, {icon, icon});
    deleteIcon_->Owner().Transform().SetSizeDelta({icon / 2, icon / 2});
    deleteIcon_->SetColor(ThemeRules::GlobalIconColor(State::Enabled));
    const float right = parts.Delete ? icon : gap;
    // What is left for both fields after the icons, the right margin and two gaps. With an icon of
    // 48, a gap of 8, a width of 400 and all parts shown: 400 - 96 - 48 - 16 = 240. The caption
    // takes 132 from 104 to 236, the value 108 from 244 to 352, where the delete button begins.
    // The floor of 2 keeps widths positive in a very narrow row.
    const float fields = std::max(width - x - right - 2 * gap, 2.0f);
    const float fieldHeight = height - 2 * gap;
    const int fontSize = settings ? settings->GetRadioButtonGroupEditorPanelItemLabelFontSize() : ThemeRules::Font(16);
    // Both fields go through the same loop, so their set-up cannot drift apart. The strings are
    // references to the arguments of Show, not copies, so the table must not outlive this call.
    const struct {
        UiInputField* field;
        Button* clear;
        engine::SvgImage* clearIcon;
        float left;
        float width;
        // An editable caption shows its own text, an empty one its placeholder in the hint colour.
        const std::string& text;
        // Used only when the text is empty. The value passes its own text here, so an empty value
        // shows no hint; an empty editable caption shows the caption argument, such as a numbered
        // name.
        const std::string& placeholder;
        bool editable;
    } fieldParts[] = {
        {caption_, clearCaption_, clearCaptionIcon_, x + gap, fields * 0.55f, parts.CaptionEditable ? model.Caption : caption, caption,
         parts.CaptionEditable},
        {value_, clearValue_, clearValueIcon_, x + 2 * gap + fields * 0.55f, fields * 0.45f, model.ItemValue, model.ItemValue,
         parts.ValueEditable},
    };
    for (const auto& part : fieldParts) {
        auto* field = part.field;
        PanelViewParts::Place(field->Owner(), {0, 0.5f}, {part.left + part.width / 2, 0}, {part.width, fieldHeight});
        // Field creates the object with its pivot at the left edge, while the position above is
        // the field's centre. Without a centred pivot the field would sit half its width too far
        // to the right.
        field->Owner().Transform().SetPivot({0.5f, 0.5f});
        field->SetText(part.text);
        field->SetPlaceholderText(part.text.empty() ? part.placeholder : std::string());
        field->SetInteractable(part.editable);
        field->SetFontSize(fontSize);
        field->SetLabelFontColor(ThemeRules::GlobalLabelColor(part.editable ? State::Enabled : State::Disabled));
        field->SetPlaceholderFontColor(ThemeRules::GlobalLabelColor(State::Disabled));
        // Only a field the user may edit has a clear button; it is greyed while the field is empty.
        part.clear->Owner().SetActive(part.editable);
        // The label's right offset keeps the text from running under the clear button. With a
        // field height of 48 and a gap of 8 an editable field reserves 48, a fixed one just the
        // gap.
        const float clearWidth = part.editable ? fieldHeight : 0.0f;
        PanelViewParts::Place(part.clear->Owner(), {0, 0.5f}, {part.left + part.width - fieldHeight / 2, 0}, {fieldHeight, fieldHeight});
        part.clearIcon->Owner().Transform().SetSizeDelta({icon / 2, icon / 2});
        // There is nothing to clear in an empty field, so its button stays visible but takes no
        // taps.
        part.clear->Interactable = !part.text.empty();
        part.clearIcon->SetColor(ThemeRules::GlobalIconColor(part.text.empty() ? State::Disabled : State::Enabled));
        for (auto* label : {field->Label(), field->PlaceholderLabel()}) {
            if (label) {
                label->Owner().Transform().SetOffsetMin({gap, 0});
                label->Owner().Transform().SetOffsetMax({-std::max(clearWidth, gap), 0});
            }
        }
        // The image is the background that Field put on the same object, so it is there to be
        // found.
        field->Owner().GetComponent<engine::Image>()->SetColor(
            settings ? settings->GetRadioButtonGroupEditorPanelItemInputBackgroundColor() : engine::Color{0.2f, 0.22f, 0.25f, 1});
    }
    // handlers_ and index_ are read at the time of the click, so handlers set later are used, and
    // a row shown again at another index reports the new one.
    radioClick_ = radio_->OnClick.Subscribe([this] {
        if (handlers_.OnSelect) {
            handlers_.OnSelect(index_);
        }
    });
    deleteClick_ = delete_->OnClick.Subscribe([this] {
        if (handlers_.OnDelete) {
            handlers_.OnDelete(index_);
        }
    });
    captionEdit_ = caption_->OnEndEdit().Subscribe([this](const std::string& text, auto) {
        // Compared with the copy taken in Show, so leaving the field without a change reports
        // nothing and causes no store.
        if (handlers_.OnCaptionEdited && text != model_.Caption) {
            handlers_.OnCaptionEdited(index_, text);
        }
    });
    valueEdit_ = value_->OnEndEdit().Subscribe([this](const std::string& text, auto) {
        if (handlers_.OnValueEdited && text != model_.ItemValue) {
            handlers_.OnValueEdited(index_, text);
        }
    });
}

// The callback gets the row and not an index, so one callback can serve several rows. An empty one
// leaves the button without a subscriber from here.
void GroupPanelItemView::SubscribeToClearCaption(RowCallback callback) { clearCaptionClick_ = OnTap(*clearCaption_, *this, std::move(callback)); }

void GroupPanelItemView::SubscribeToClearItemValue(RowCallback callback) { clearValueClick_ = OnTap(*clearValue_, *this, std::move(callback)); }

void GroupPanelItemView::SetSlot(float y)
{
    // The grip is told the new slot even in the middle of a drag, but the row itself moves only
    // when it is not being dragged; otherwise a new layout of the list would pull it from under
    // the finger.
    dragHandle_->SetDefaultPosition({0, y});
    if (!dragHandle_->IsDragging()) {
        Owner().Transform().SetAnchoredPosition({0, y});
    }
}

} // namespace PVA::GUI
