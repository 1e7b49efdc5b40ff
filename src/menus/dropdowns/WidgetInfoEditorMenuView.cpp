/*
 * Builds the sheet as a tree of scene objects, keeps handles to the parts and sizes them from the
 * settings in a layout pass that can be run again. Build creates the objects at zero size and ends
 * with UpdateLayout; SetModel then binds one editing session's text and callbacks, and Close drops
 * them. Field edits and accept clicks reach the caller through two subscriptions, while a picked
 * clipboard text goes into the field and is reported as an ordinary edit. Both ways of changing
 * the panel's height share _sizeTween, so a new height first stops the move still under way.
 */
#include "menus/dropdowns/WidgetInfoEditorMenuView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "menus/MenuViewParts.h"
#include "menus/dropdowns/DropdownMenuFadeBlockScreenView.h"
#include "shell/GuiRect.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/WidgetInfoEditorMenuUiSettings.h"

#include <algorithm>

namespace PVA::GUI {

namespace {

using P = MenuViewParts;
using State = InteractableComponentStateType;

// Expects a rectangle stretched over its parent, where the offsets are distances from the parent's
// corners. Right and top are negated because the upper offset points outwards: a right padding of
// 16 becomes -16 and pulls the edge in.
void Inset(engine::SceneObject& object, const engine::RectOffset& by)
{
    auto& rect = object.Transform();
    rect.SetOffsetMin({static_cast<float>(by.left), static_cast<float>(by.bottom)});
    rect.SetOffsetMax({-static_cast<float>(by.right), -static_cast<float>(by.top)});
}

} // namespace

WidgetInfoEditorMenuView& WidgetInfoEditorMenuView::Build(engine::Scene& scene, engine::SceneObject& guiLayer, const WidgetInfoEditorMenuUiSettings& settings,
                                                          float actionBarHeight)
{
    auto& root = GuiRect::Create(scene, "WidgetInfoEditorMenu", guiLayer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& view = root.AddComponent<WidgetInfoEditorMenuView>();
    // Kept as a pointer, not a copy, so the settings must outlive the view. It has to be set
    // before UpdateLayout, which returns at once without it.
    view.settings_ = &settings;
    view.actionBarHeight_ = actionBarHeight;
    auto& blocker = GuiRect::Create(scene, "ScreenBlocker", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    view.blockerImage_ = P::Fill(blocker, {0, 0, 0, 0});
    view._screenBlocker = blocker.AddComponent<Button>();
    view._screenBlocker->TargetGraphic = view.blockerImage_.Get();
    blocker.AddComponent<DropdownMenuFadeBlockScreenView>();
    // The blocker and, further down, the panel start inactive. Nothing in this class activates
    // them; their handles go out through Parts.
    blocker.SetActive(false);

    // Anchors and pivot all sit in the top left corner, so the size delta is the panel's real size
    // and a negative y moves it down.
    auto& panel = GuiRect::Create(scene, "Menu", root, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    view._dropdownRect = engine::ObjectHandle(&panel);
    view._backgroundImage = P::Fill(panel, settings.GetPanelColor());
    auto& content = P::Stretch(scene, "Content", panel);
    view._contentRect = engine::ObjectHandle(&content);
    auto& title = GuiRect::Create(scene, "Title", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    view._title = P::Label(title, "", 0, P::TextColor);
    auto& accept = GuiRect::Create(scene, "Accept", content, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 0});
    auto& ground = P::Fill(accept, {0, 0, 0, 0});
    view._accept = accept.AddComponent<Button>();
    view._accept->TargetGraphic = &ground;
    auto& check = GuiRect::Create(scene, "Icon", accept, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}).AddComponent<engine::SvgImage>();
    // The icon lies over the button's ground, so it is taken out of hit testing and a tap reaches
    // the ground.
    check.SetRaycastTarget(false);
    check.SetColor(P::TextColor);
    // Without the provider the button still works and merely has no icon.
    if (auto* icons = Core::Utils::IconsBundleProvider::Instance()) {
        check.SetIcon(icons->GetIconSprite("navigation_check"));
    }
    auto& input = P::Stretch(scene, "InfoInput", content);
    view._infoInputRect = engine::ObjectHandle(&input);
    auto& field = P::InputField(scene, input, 0, engine::TextAnchor::UpperLeft);
    // Clips the text to the field's rectangle, as the field can hold more lines than it has room
    // for.
    input.AddComponent<engine::RectMask2D>();
    field.SetLineType(engine::InputField::LineType::MultiLineNewline);
    field.TextComponent()->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    view._info = field;
    // Hung from the content's bottom edge with its pivot there, so the height set in UpdateLayout
    // grows upwards.
    view.clipboardTextRoom_ = engine::ObjectHandle(&GuiRect::Create(scene, "ClipboardTexts", content, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0}));
    panel.SetActive(false);
    // Replaces the placeholder values given above, such as the zero font sizes and the empty
    // title.
    view.UpdateLayout();
    return view;
}

MenuLayerViewParts WidgetInfoEditorMenuView::Parts() const { return {_dropdownRect, _backgroundImage, _screenBlocker, blockerImage_}; }

// Can be run again on a built view. It also puts the panel back to its minimum height at once and
// ends a running height tween, so a caller that had grown the sheet must set that height again
// afterwards.
void WidgetInfoEditorMenuView::UpdateLayout()
{
    auto* panel = _dropdownRect.Get();
    if (!panel || !settings_) {
        return;
    }
    const auto& s = *settings_;
    SetHeight(s.GetPanelMinHeight(), false);
    const auto margin = s.GetPanelMargin();
    panel->Transform().SetAnchoredPosition({0, -static_cast<float>(margin.top)});
    // The blocker dims all under the action bar, which stays live: inset by the sheet's margins it
    // left bands of the screen behind undimmed and live above and below the sheet.
    if (auto* blocker = _screenBlocker.Get()) {
        // The blocker is stretched over the root, so lowering its upper offset by the bar's height
        // leaves exactly the bar uncovered.
        blocker->Owner().Transform().SetOffsetMax({0, -actionBarHeight_});
    }
    if (auto* background = _backgroundImage.Get()) {
        background->SetColor(s.GetPanelColor());
    }
    if (auto* content = _contentRect.Get()) {
        Inset(*content, s.GetPanelContentPadding());
    }
    if (auto* accept = _accept.Get()) {
        auto& rect = accept->Owner().Transform();
        const auto size = s.GetAcceptButtonSize();
        const auto icon = s.GetAcceptButtonIconSize();
        // Centred `AcceptButtonYPos` under the content's top, the icon's right edge on the content's;
        // the rest of the tap area reaches into the padding.
        rect.SetPivot({0.5f, 0.5f});
        // The button's anchor is the content's top right corner. With an icon 24 wide the centre
        // goes 12 left of that corner, which puts the icon's right edge on it. The y setting is
        // used with its own sign, so a negative value lies below the top.
        rect.SetAnchoredPosition({-icon.width / 2, s.GetAcceptButtonYPos()});
        rect.SetSizeDelta({size.width, size.height});
        if (auto* inner = accept->Owner().Find("Icon")) {
            inner->Transform().SetSizeDelta({icon.width, icon.height});
        }
    }
    if (auto* title = _title.Get()) {
        auto& rect = title->Owner().Transform();
        // The title is stretched between the content's sides, so a width delta of 0 means full
        // width.
        rect.SetSizeDelta({0, s.GetTitleHeight()});
        title->SetText(s.GetPanelTitleText());
        // An empty key leaves the label the font it already has; the field's font below follows
        // the same rule.
        if (!s.GetTitleFont().Key.empty()) {
            title->SetFont(s.GetTitleFont().Key);
        }
        title->SetFontSize(s.GetTitleFontSize());
        title->SetLetterSpacing(s.GetTitleLetterSpacing());
        title->SetColor(s.GetTitleLabelColor(State::Enabled));
    }
    const auto inputMargin = s.GetInfoInputMargin();
    if (auto* input = _infoInputRect.Get()) {
        Inset(*input, inputMargin);
    }
    // The clipboard strip fills what the field's bottom margin leaves under it.
    if (auto* room = clipboardTextRoom_.Get()) {
        room->Transform().SetSizeDelta({0, static_cast<float>(inputMargin.bottom)});
    }
    if (auto* field = _info.Get()) {
        if (auto* text = field->TextComponent()) {
            Inset(text->Owner(), s.GetInfoInputPadding());
        }
        if (!s.GetInfoFont().Key.empty()) {
            field->SetFont(s.GetInfoFont().Key);
        }
        field->SetFontSize(s.GetInfoFontSize());
        field->SetLetterSpacing(s.GetInfoLetterSpacing());
        field->SetLabelFontColor(s.GetInfoLabelColor(State::Enabled));
    }
}

// Starts an editing session and may be called again without Close, since each subscription
// replaces the earlier one. The change callback must not be empty, because it is called without a
// test.
void WidgetInfoEditorMenuView::SetModel(const std::string& infoText, std::function<void(const std::string&, const std::string&)> onInfoTextChanged,
                                        std::function<void()> onAcceptClick, IClipboardTextPicker::ClipboardTexts clipboardText)
{
    if (_clipboardTextView) {
        _clipboardTextView->Open(std::move(clipboardText), [this](const std::string& text) { OnValueSelected(text); });
    }
    if (auto* field = _info.Get()) {
        // Dropped before the text is set, so the previous session's callback cannot hear the new
        // text.
        changed_ = {};
        field->SetText(infoText);
        // The field reports the old text first and the callback takes the new one first, so the
        // arguments are swapped on the way.
        changed_ = field->OnValueChanged().Subscribe(
            [callback = std::move(onInfoTextChanged)](const std::string& previous, const std::string& text) { callback(text, previous); });
    }
    if (auto* accept = _accept.Get()) {
        accepted_ = accept->OnClick.Subscribe(std::move(onAcceptClick));
    }
    if (_clipboardTextView) {
        _clipboardTextView->SetPosition(0, 0);
    }
}

void WidgetInfoEditorMenuView::OnValueSelected(const std::string& clipboardText)
{
    if (auto* field = _info.Get()) {
        // Appends with no separator: "abc" and a picked "def" give "abcdef". The notifying setter
        // is needed for the session's callback to hear of it.
        field->SetTextWithNotify(field->GetText() + clipboardText);
    }
}

// Ends the session's callbacks and closes the strip. The panel's visibility, the field's text and
// a running height tween are left as they are.
void WidgetInfoEditorMenuView::Close()
{
    if (_clipboardTextView) {
        _clipboardTextView->Close();
    }
    changed_ = {};
    accepted_ = {};
}

void WidgetInfoEditorMenuView::SetHeight(float height, bool tween)
{
    if (tween) {
        TweenHeight(height);
        return;
    }
    // A running tween would carry on over the new height.
    KillHeightTween();
    if (auto* panel = _dropdownRect.Get()) {
        // The screen's, not the layer's rectangle, which is empty until the first layout pass.
        panel->Transform().SetSizeDelta({Owner().GetScene().ScreenSize().x, height});
    }
}

// Clearing the pointer makes a second call do nothing.
void WidgetInfoEditorMenuView::KillHeightTween()
{
    if (_sizeTween) {
        _sizeTween->Kill(false);
        _sizeTween = nullptr;
    }
}

void WidgetInfoEditorMenuView::TweenHeight(float height)
{
    auto* panel = _dropdownRect.Get();
    if (!panel) {
        return;
    }
    KillHeightTween();
    auto& rect = panel->Transform();
    // With no tween manager the height is set at once, so the caller gets the same final size
    // either way.
    if (!TweenHandlerStaticFactory::HasTweenManager()) {
        rect.SetSizeDelta({rect.SizeDelta().x, height});
        return;
    }
    constexpr float Seconds = 0.2f;
    // The target repeats the current width, so the tween changes the height alone.
    _sizeTween = TweenHandlerStaticFactory::TweenSizeDelta2D(rect, {rect.SizeDelta().x, height}, Seconds, TweenerPlayStyle::Once);
}

float WidgetInfoEditorMenuView::CalculateAdditionalPanelHeight() const
{
    const auto* field = _info.Get();
    const auto* text = field ? field->TextComponent() : nullptr;
    if (!text || !settings_) {
        return 0;
    }
    const int laid = text->LineCount();
    // A line count of 0 is taken as text not laid out yet, and the line breaks are counted
    // instead: "a\nb" gives 2 and an empty text gives 1. Wrapped lines are missing from this
    // fallback.
    const int lines = laid > 0 ? laid : 1 + static_cast<int>(std::count(text->GetText().begin(), text->GetText().end(), '\n'));
    return settings_->GetAdditionalPanelHeightPerInputTextLines(lines);
}

} // namespace PVA::GUI
