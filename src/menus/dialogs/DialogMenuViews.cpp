#include "menus/dialogs/DialogMenuViews.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "menus/MenuViewParts.h"
#include "menus/RoundedPanelGround.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/InfoDialogMenuUiSettings.h"
#include "toolkit/theme/SimpleDialogMenuUiSettings.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {
namespace {

using P = MenuViewParts;
using State = InteractableComponentStateType;

// The info dialog's scroll bar: a thin bar just right of the message.
constexpr float ScrollBarWidthDp = 3;
constexpr float ScrollBarGapDp = 8;
constexpr engine::Color ScrollBarColor{1, 1, 1, 0.38f};

// The blocker over the whole layer and the dialog panel in its middle.
engine::SceneObject& Frame(engine::Scene& scene, engine::SceneObject& layer, const char* name, engine::SceneObject*& blocker, RoundedPanelGround& ground)
{
    auto& root = P::Stretch(scene, name, layer);
    root.SetActive(false);
    blocker = &P::Stretch(scene, "ScreenBlocker", root);
    P::Fill(*blocker, P::ScrimColor);
    blocker->AddComponent<Button>();
    auto& panel = GuiRect::Create(scene, "Menu", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    ground = RoundedPanelGround::Build(scene, panel, P::RowColor);
    return panel;
}

// The title along the top and the wrapping message above the bottom.
void Labels(engine::Scene& scene, engine::SceneObject& panel, UiLabel*& title, UiLabel*& message)
{
    auto& top = GuiRect::Create(scene, "Title", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 40});
    title = &P::Label(top, "", P::Px(20), P::TextColor, engine::TextAnchor::UpperLeft);
    auto& body = GuiRect::Create(scene, "Message", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {100, 40});
    message = &P::Label(body, "", P::Px(16), P::MutedText, engine::TextAnchor::UpperLeft);
    message->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
}

// The dialog's frame with the view on it, its panel, blocker and background bound.
template <class View>
View& FramedView(engine::Scene& scene, engine::SceneObject& guiLayer, const char* name)
{
    engine::SceneObject* blocker = nullptr;
    RoundedPanelGround ground;
    auto& panel = Frame(scene, guiLayer, name, blocker, ground);
    auto& view = panel.Parent()->AddComponent<View>();
    view._menuRect = &panel;
    view._screenBlocker = blocker;
    view._backgroundImage = ground.Background();
    if constexpr (requires { view._ground; }) {
        view._ground = ground;
    }
    return view;
}

std::vector<engine::Subscription> Subscribe(Button& button, std::vector<std::function<void()>> callbacks)
{
    button.OnClick.Clear();
    std::vector<engine::Subscription> kept;
    for (auto& callback : callbacks) {
        if (callback) {
            kept.push_back(button.OnClick.Subscribe(std::move(callback)));
        }
    }
    return kept;
}

} // namespace

SimpleDialogMenuView& SimpleDialogMenuView::Build(engine::Scene& scene, engine::SceneObject& guiLayer)
{
    auto& view = FramedView<SimpleDialogMenuView>(scene, guiLayer, "SimpleDialogMenu");
    auto& panel = *view._menuRect;
    Labels(scene, panel, view._title, view._message);
    auto& cancel = GuiRect::Create(scene, "Cancel", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {100, 40});
    auto& accept = GuiRect::Create(scene, "Accept", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {100, 40});
    // Cancel is the secondary answer, accept the primary one.
    view._cancelButton = P::AnswerButton(scene, cancel, "", P::ButtonRole::Secondary).second;
    view._acceptButton = P::AnswerButton(scene, accept, "", P::ButtonRole::Primary).second;
    // Clear until the state's transition dims it.
    view._screenBlocker->GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    view._cancelButtonLabel = cancel.GetComponentInChildren<UiLabel>(true);
    view._acceptButtonLabel = accept.GetComponentInChildren<UiLabel>(true);
    return view;
}

void SimpleDialogMenuView::ApplyTheme()
{
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    const auto& t = *SimpleDialogMenuUiSettings::Instance();
    _menuRect->Transform().SetSizeDelta({t.GetDialogPanelWidth(), t.GetDialogMinPanelHeight()});
    _backgroundImage->SetColor(t.GetDialogPanelColor());
    if (const auto* global = GlobalUiSettings::Instance()) {
        _ground.SetShadow(global->GetShadowOverlap(), global->GetShadowColor());
    }
    _ground.SetCornerRounding(t.GetDialogPanelCornerRadius());
    auto& title = _title->Owner().Transform();
    title.SetSizeDelta({t.GetDialogTitleWidth(), t.GetDialogMinTitleHeight()});
    title.SetAnchoredPosition({0, -t.GetDialogTitleMarginTop()});
    _title->SetFontSize(t.GetDialogTitleFontSize());
    _title->SetLetterSpacing(t.GetDialogTitleLetterSpacing());
    _title->SetFont(t.GetDialogTitleFont().Key);
    _title->SetColor(t.GetDialogTitleColor(State::Enabled));
    auto& message = _message->Owner().Transform();
    message.SetSizeDelta({t.GetDialogMessageWidth(), t.GetDialogMinMessageHeight()});
    message.SetAnchoredPosition({0, t.GetDialogMessageMarginBot()});
    _message->SetFontSize(t.GetDialogMessageFontSize());
    _message->SetLetterSpacing(t.GetDialogMessageLetterSpacing());
    _message->SetFont(t.GetDialogMessageFont().Key);
    _message->SetColor(t.GetDialogMessageColor(State::Enabled));
    _message->SetLineSpacing(t.GetDialogMessageLineSpacing());
    const auto size = t.GetDialogButtonSize();
    const float x = t.GetDialogButtonSpacing() / 2 + size.width / 2;
    // Cancel left of the centre, accept right of it.
    _cancelButton->Owner().Transform().SetSizeDelta({size.width, size.height});
    _cancelButton->Owner().Transform().SetAnchoredPosition({-x, t.GetDialogButtonMarginBot()});
    _acceptButton->Owner().Transform().SetSizeDelta({size.width, size.height});
    _acceptButton->Owner().Transform().SetAnchoredPosition({x, t.GetDialogButtonMarginBot()});
}

void SimpleDialogMenuView::UpdateModel(const std::string& title, const std::string& message, const std::string& accept, const std::string& cancel)
{
    ApplyTheme();
    _title->SetText(title);
    _message->SetText(message);
    _acceptButtonLabel->SetText(accept);
    _cancelButtonLabel->SetText(cancel);
    RecalculateHeights();
}

void SimpleDialogMenuView::SetAcceptDestructive(bool destructive)
{
    auto* style = _acceptButton->Owner().GetComponent<UiButton>();
    if (!style) {
        return;
    }
    P::SetRole(*style, destructive ? P::ButtonRole::Destructive : P::ButtonRole::Primary);
}

void SimpleDialogMenuView::RecalculateHeights()
{
    const auto& t = *SimpleDialogMenuUiSettings::Instance();
    const float titleHeight = std::max(t.GetDialogMinTitleHeight(), t.GetDialogTitleHeightPerTextLine() * static_cast<float>(_title->LineCount()));
    _title->Owner().Transform().SetSizeDelta({t.GetDialogTitleWidth(), titleHeight});
    const float messageHeight =
        std::max(t.GetDialogMinMessageHeight(), t.GetDialogMessageHeightPerTextLine() * static_cast<float>(_message->LineCount()));
    _message->Owner().Transform().SetSizeDelta({t.GetDialogMessageWidth(), messageHeight});
    const float height = std::max(t.GetDialogMinPanelHeight(), t.GetDialogTitleMarginTop() + titleHeight + t.GetLabelSpacingVertical() +
                                                                   messageHeight + t.GetDialogMessageMarginBot());
    _menuRect->Transform().SetSizeDelta({t.GetDialogPanelWidth(), height});
}

void SimpleDialogMenuView::SubscribeToAccept(std::vector<std::function<void()>> callbacks) { accept_ = Subscribe(*_acceptButton, std::move(callbacks)); }

void SimpleDialogMenuView::SubscribeToCancel(std::vector<std::function<void()>> callbacks) { cancel_ = Subscribe(*_cancelButton, std::move(callbacks)); }

void SimpleDialogMenuView::Show(bool show) { Owner().SetActive(show); }

MenuLayerViewParts SimpleDialogMenuView::LayerParts() const
{
    return {engine::ObjectHandle(_menuRect), engine::Handle<engine::Image>(_backgroundImage), engine::Handle<Button>(_screenBlocker->GetComponent<Button>()),
            engine::Handle<engine::Image>(_screenBlocker->GetComponent<engine::Image>())};
}

InfoDialogMenuView& InfoDialogMenuView::Build(engine::Scene& scene, engine::SceneObject& guiLayer)
{
    auto& view = FramedView<InfoDialogMenuView>(scene, guiLayer, "InfoDialogMenu");
    // The blocker sits just below the box, beside it rather than in it: an element's hint raises
    // it alone to dim the screen while the box is closed.
    auto& blocker = *view._screenBlocker;
    blocker.SetParent(&guiLayer, false);
    blocker.SetSiblingIndex(view.Owner().SiblingIndex());
    blocker.SetActive(false);
    auto& panel = *view._menuRect;
    auto& top = GuiRect::Create(scene, "Title", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 40});
    view._title = &P::Label(top, "", P::Px(20), P::TextColor, engine::TextAnchor::UpperLeft);
    // The message is the content of a vertical scroll view under the title, clipped to it; a clear
    // ground lets a drag anywhere in it scroll.
    auto& viewport = GuiRect::Create(scene, "Viewport", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 40});
    P::Fill(viewport, {0, 0, 0, 0});
    viewport.AddComponent<engine::RectMask2D>();
    auto& body = GuiRect::Create(scene, "Message", viewport, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 40});
    view._message = &P::Label(body, "", P::Px(16), P::MutedText, engine::TextAnchor::UpperLeft);
    view._message->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&body);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    view._viewPort = &scroll;
    view.scrolled_ = scroll.OnValueChanged().Subscribe([&view](engine::Vector2) { view.UpdateScrollBar(); });
    auto& bar = GuiRect::Create(scene, "ScrollBar", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {ScrollBarWidthDp, 40});
    P::Fill(bar, ScrollBarColor).SetRaycastTarget(false);
    bar.SetActive(false);
    view._scrollBar = &bar;
    // A close icon in the top right corner.
    auto& close = GuiRect::Create(scene, "Close", panel, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 40});
    // The cross is half the touch target: the target stays a finger's size, the mark an icon's.
    view._closeButton = &P::IconButton(scene, close, "navigation_close", 20, P::TextColor);
    auto& ok = GuiRect::Create(scene, "Ok", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {100, 40});
    view._okCloseButton = P::AnswerButton(scene, ok, "", P::ButtonRole::Primary).second;
    view._okCloseButtonTextField = ok.GetComponentInChildren<UiLabel>(true);
    return view;
}

void InfoDialogMenuView::ApplyTheme()
{
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    const auto& t = *InfoDialogMenuUiSettings::Instance();
    const auto size = t.GetInfoDialogMinPanelSize();
    _menuRect->Transform().SetSizeDelta({size.width, size.height});
    _backgroundImage->SetColor(t.GetInfoDialogPanelColor());
    if (const auto* global = GlobalUiSettings::Instance()) {
        _ground.SetShadow(global->GetShadowOverlap(), global->GetShadowColor());
    }
    _ground.SetCornerMultiplier(t.GetInfoDialogPanelCornerRadius());
    _title->Owner().Transform().SetSizeDelta({t.GetInfoDialogTitleWidth(), t.GetInfoDialogMinTitleHeight()});
    _title->Owner().Transform().SetAnchoredPosition({0, -t.GetInfoDialogTitleMarginTop()});
    _title->SetFontSize(t.GetInfoDialogTitleFontSize());
    _title->SetColor(t.GetInfoDialogTitleColor(State::Enabled));
    _message->Owner().Transform().SetSizeDelta({t.GetInfoDialogMessageWidth(), t.GetInfoDialogMessageMinHeight()});
    _message->SetFontSize(t.GetInfoDialogMessageFontSize());
    _message->SetColor(t.GetInfoDialogMessageColor(State::Enabled));
    // The authored spacing makes a drawn line as tall as the theme's height per line.
    _message->SetLineSpacing(t.GetInfoDialogMessageLineSpacing());
}

void InfoDialogMenuView::SetLabels(const std::string& title, const std::string& message, bool defaultClose)
{
    ApplyTheme();
    _title->SetText(title);
    _message->SetText(message);
    _okCloseButtonTextField->SetText(defaultClose ? "" : "OK");
    // The text is measured as it is set, so the box is laid out at once rather than a frame late.
    RecalculateHeights(defaultClose);
}

void InfoDialogMenuView::RecalculateHeights(bool defaultClose)
{
    const auto& t = *InfoDialogMenuUiSettings::Instance();
    const auto& simple = *SimpleDialogMenuUiSettings::Instance();
    const float titleHeight =
        std::max(t.GetInfoDialogMinTitleHeight(), t.GetInfoDialogTitleHeightPerTextLine() * static_cast<float>(_title->LineCount()));
    _title->Owner().Transform().SetSizeDelta({t.GetInfoDialogTitleWidth(), titleHeight});
    const float width = t.GetInfoDialogMessageWidth();
    const float preferred = _message->PreferredHeight();
    _message->Owner().Transform().SetSizeDelta({width, std::max(t.GetInfoDialogMessageMinHeight(), preferred)});
    // Twelve lines as the theme spaces them, or as they are drawn when the drawn lines are taller,
    // so twelve lines always show whole.
    const int lines = std::max(1, _message->LineCount());
    const float lineHeight = std::max(t.GetInfoDialogMessageHeightPerTextLine(), preferred / static_cast<float>(lines));
    const float visible = std::min(preferred, MaxVisibleLines * lineHeight);
    const float top = t.GetInfoDialogTitleMarginTop() + titleHeight + t.GetLabelSpacingVertical();
    auto& viewport = _viewPort->Owner().Transform();
    viewport.SetSizeDelta({width, visible});
    viewport.SetAnchoredPosition({0, -top});
    // Under the title, so a short message does not sit apart from it.
    _message->Owner().Transform().SetAnchoredPosition({0, 0});
    _viewPort->StopMovement();
    _viewPort->SetVertical(preferred > visible);
    const auto button = simple.GetDialogButtonSize();
    const float buttonHeight = defaultClose ? 0.0f : button.height;
    _closeButton->Owner().SetActive(defaultClose);
    _okCloseButton->Owner().SetActive(!defaultClose);
    _okCloseButton->Owner().Transform().SetSizeDelta({button.width, button.height});
    _okCloseButton->Owner().Transform().SetAnchoredPosition({0, simple.GetDialogButtonMarginBot()});
    // The close icon: a square of the button's height, in from the top right corner by the authored
    // position.
    const auto closeSize = t.GetInfoDialogButtonSize().height;
    const auto closeAt = t.GetInfoDialogButtonPosition();
    _closeButton->Owner().Transform().SetSizeDelta({closeSize, closeSize});
    if (auto* cross = _closeButton->Owner().Find("Icon")) {
        cross->Transform().SetSizeDelta({closeSize / 2, closeSize / 2});
    }
    _closeButton->Owner().Transform().SetAnchoredPosition({closeAt.x, -std::abs(closeAt.y)});
    const auto size = t.GetInfoDialogMinPanelSize();
    const float height = std::max(size.height, top + visible + buttonHeight + t.GetInfoDialogMessageMarginBottom());
    _menuRect->Transform().SetSizeDelta({size.width, height});
    UpdateScrollBar();
}

void InfoDialogMenuView::UpdateScrollBar()
{
    const auto& viewport = _viewPort->Owner().Transform();
    const float shown = viewport.SizeDelta().y;
    const float whole = _message->Owner().Transform().SizeDelta().y;
    const bool scrolls = _viewPort->Vertical() && whole > shown && shown > 0;
    _scrollBar->SetActive(scrolls);
    if (!scrolls) {
        return;
    }
    const float length = shown * shown / whole;
    // How far down the message's top has moved, as a share of how far it can.
    const float down = std::clamp(_message->Owner().Transform().AnchoredPosition().y / (whole - shown), 0.0f, 1.0f);
    auto& bar = _scrollBar->Transform();
    bar.SetSizeDelta({P::Px(ScrollBarWidthDp), length});
    bar.SetAnchoredPosition({viewport.SizeDelta().x / 2 + P::Px(ScrollBarGapDp), viewport.AnchoredPosition().y - down * (shown - length)});
}

void InfoDialogMenuView::SubscribeToClose(std::function<void()> onClose, bool defaultCloseButtonActive)
{
    close_ = Subscribe(defaultCloseButtonActive ? *_closeButton : *_okCloseButton, {std::move(onClose)});
}

void InfoDialogMenuView::Show(bool show)
{
    _screenBlocker->SetActive(show);
    Owner().SetActive(show);
}

} // namespace PVA::GUI
