#include "menus/dialogs/DialogFormView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidKeyboardUtils.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {
namespace {

using P = MenuViewParts;
constexpr engine::Color Warning{1.0f, 0.72f, 0.3f, 1.0f};

std::vector<engine::Subscription> Only(Button* button, std::function<void()> callback)
{
    std::vector<engine::Subscription> kept;
    if (button) {
        button->OnClick.Clear();
        if (callback) {
            kept.push_back(button->OnClick.Subscribe(callback));
        }
    }
    return kept;
}

} // namespace

engine::SceneObject& DialogFormView::MakeRoot(engine::Scene& scene, engine::SceneObject& layer, const char* name)
{
    return P::Stretch(scene, name, layer);
}

void DialogFormView::Fill(engine::Scene& scene, engine::SceneObject& root, const Parts& parts)
{
    auto& blocker = P::Stretch(scene, "ScreenBlocker", root);
    _blockerImage = &P::Fill(blocker, P::ScrimColor);
    _screenBlocker = &blocker.AddComponent<Button>();
    blocker.SetActive(false);
    const float width = P::Px(320);
    const float inset = P::Px(20);
    auto& panel = GuiRect::Create(scene, "Menu", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, 100});
    _menuRect = &panel;
    _backgroundImage = &P::ThemeCorners(P::Fill(panel, P::RowColor), P::ThemeCorner());
    float y = P::Px(20);
    // Two lines of title, clear of the close icon.
    auto& title = P::TopRow(scene, "Title", panel, y, P::Px(52), inset);
    if (parts.CloseIcon) {
        title.Transform().SetOffsetMax({title.Transform().OffsetMax().x - P::Px(36), title.Transform().OffsetMax().y});
    }
    _title = &P::Label(title, "", P::Px(19), P::TextColor, engine::TextAnchor::UpperLeft);
    _title->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    y += P::Px(58);
    if (parts.Message) {
        _message = &P::Label(P::TopRow(scene, "Message", panel, y, MessageRowHeight(), inset), "", P::Px(15), P::MutedText, engine::TextAnchor::UpperLeft);
        _message->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        y += P::Px(66);
    }
    if (parts.Field) {
        auto& input = P::TopRow(scene, "Input", panel, y, P::Px(44), inset);
        belowMessage_.push_back(&input);
        _emailInput = &P::InputField(scene, input, P::Px(16), engine::TextAnchor::MiddleLeft);
        // The text clear of the box's edges, and a placeholder while it is empty.
        if (auto* text = _emailInput->Owner().Find("Text")) {
            text->Transform().SetOffsetMin({P::Px(12), 0});
            text->Transform().SetOffsetMax({-P::Px(12), 0});
        }
        auto& placeholder = P::Stretch(scene, "Placeholder", _emailInput->Owner());
        placeholder.Transform().SetOffsetMin({P::Px(12), 0});
        placeholder.Transform().SetOffsetMax({-P::Px(12), 0});
        _emailInput->SetPlaceholder(&P::Label(placeholder, "Email address", P::Px(16), P::MutedText));
        y += P::Px(48);
    }
    _status = &P::Label(P::TopRow(scene, "Status", panel, y, P::Px(20), inset), "", P::Px(13), Warning);
    _status->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    y += P::Px(24);
    _extra = &P::TopRow(scene, "Extra", panel, y, parts.ExtraHeight, inset);
    belowMessage_.push_back(&_status->Owner());
    belowMessage_.push_back(_extra);
    y += parts.ExtraHeight;
    const float buttonWidth = P::Px(120);
    const float buttonHeight = P::Px(40);
    const float gap = P::Px(16);
    auto& cancel = GuiRect::Create(scene, "Cancel", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-(gap + buttonWidth) / 2, P::Px(16)}, {buttonWidth, buttonHeight});
    auto& accept = GuiRect::Create(scene, "Accept", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {(gap + buttonWidth) / 2, P::Px(16)}, {buttonWidth, buttonHeight});
    _cancelButton = P::AnswerButton(scene, cancel, "", P::ButtonRole::Secondary).second;
    _acceptButton = P::AnswerButton(scene, accept, "", parts.DestructiveAccept ? P::ButtonRole::Destructive : P::ButtonRole::Primary).second;
    _cancelLabel = cancel.GetComponentInChildren<UiLabel>(true);
    _acceptLabel = accept.GetComponentInChildren<UiLabel>(true);
    panel.Transform().SetSizeDelta({width, y + P::Px(8) + buttonHeight + P::Px(16)});
    if (parts.CloseIcon) {
        auto& close = GuiRect::Create(scene, "Close", panel, {1, 1}, {1, 1}, {1, 1}, {-P::Px(8), -P::Px(8)}, {P::Px(36), P::Px(36)});
        _closeDialog = &P::IconButton(scene, close, "navigation_close", P::Px(36), P::TextColor);
    }
    panel.SetActive(false);
}

MenuLayerViewParts DialogFormView::LayerParts() const
{
    MenuLayerViewParts parts;
    parts.Panel = _menuRect->GetHandle();
    parts.Background = _backgroundImage;
    parts.ScreenBlocker = _screenBlocker;
    parts.BlockerImage = _blockerImage;
    return parts;
}

void DialogFormView::SetHintText(const std::string& text) { _status->SetText(text); }
void DialogFormView::SetTitleText(const std::string& text) { _title->SetText(text); }
float DialogFormView::MessageRowHeight() { return P::Px(60); }

// A message longer than its row's three lines makes the row, and the panel, as tall as the text;
// the rows under it move down with it, the buttons keep to the panel's bottom.
void DialogFormView::SetMsgText(const std::string& text)
{
    if (!_message) {
        return;
    }
    _message->SetText(text);
    auto& row = _message->Owner().Transform();
    const float grow = std::max(MessageRowHeight(), std::ceil(_message->PreferredHeight())) - row.SizeDelta().y;
    if (grow == 0) {
        return;
    }
    row.SetSizeDelta({row.SizeDelta().x, row.SizeDelta().y + grow});
    for (auto* below : belowMessage_) {
        auto& rect = below->Transform();
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, rect.AnchoredPosition().y - grow});
    }
    auto& panel = _menuRect->Transform();
    panel.SetSizeDelta({panel.SizeDelta().x, panel.SizeDelta().y + grow});
}
void DialogFormView::SetAcceptText(const std::string& text) { _acceptLabel->SetText(text); }
void DialogFormView::SetCancelText(const std::string& text) { _cancelLabel->SetText(text); }

void DialogFormView::SubscribeToCancel(std::function<void()> callback)
{
    cancel_ = Only(_cancelButton, callback);
    for (auto& kept : Only(_closeDialog, callback)) {
        cancel_.push_back(std::move(kept));
    }
}

void DialogFormView::SubscribeToAcceptClick(std::function<void()> callback) { accept_ = Only(_acceptButton, std::move(callback)); }

void DialogFormView::ClearInput()
{
    if (_emailInput) {
        _emailInput->SetText("");
    }
}

std::string DialogFormView::InputText() const { return _emailInput ? _emailInput->GetText() : std::string(); }

void DialogFormView::Update()
{
    if (!enabled_ || !_menuRect) {
        return;
    }
    const float lift = AndroidKeyboardUtils::IsKeyboardVisible() ? GetScene().ScreenSize().y * 0.82f * 0.25f : 0.0f;
    _menuRect->Transform().SetLocalPosition({0, lift, 0});
}

void DialogFormView::OnTransitionEnter() { _screenBlocker->Owner().SetActive(true); }

void DialogFormView::OnTransitionExit() { _screenBlocker->Owner().SetActive(false); }

} // namespace PVA::GUI
