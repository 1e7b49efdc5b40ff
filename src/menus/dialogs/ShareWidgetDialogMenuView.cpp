/*
 * Builds the share panel with a fixed set of hint rows and keeps the committed address and the
 * panel height up to date. Typing, ending an edit and tapping a hint all write _textPointerClick,
 * and the accept click hands it to the callback. Hints need Init first; before that the rows stay
 * hidden. A full refresh is OnBufferOrInputStrUpdate followed by ShowHints.
 */
#include "menus/dialogs/ShareWidgetDialogMenuView.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"

#include <string>

namespace PVA::GUI {
namespace {
using P = MenuViewParts;
} // namespace

ShareWidgetDialogMenuView& ShareWidgetDialogMenuView::Build(engine::Scene& scene, engine::SceneObject& layer)
{
    auto& view = BuildFrame<ShareWidgetDialogMenuView>(scene, layer, "ShareWidgetDialogMenu", {true, true, true, 0});
    const float height = P::Px(32);
    // Y grows upwards, so the negated position gives the distance down from the top. Row 2 then
    // starts at top plus twice P::Px(32).
    const float top = -view._extra->Transform().AnchoredPosition().y;
    for (std::size_t i = 0; i < view._hintsRecycler.size(); ++i) {
        const std::string name = "Hint" + std::to_string(i);
        auto& row = P::TopRow(scene, name.c_str(), *view._menuRect, top + static_cast<float>(i) * height, height - P::Px(4), P::Px(20));
        auto [themed, button] = P::TextButton(scene, row, "", P::FieldColor);
        (void)themed;
        view._hintsRecycler[i] = button;
        view._hintLabels[i] = row.GetComponentInChildren<UiLabel>(true);
        row.SetActive(false);
    }
    // Measured while no hint is shown: PlacePanel adds the hint rows to this height, so it must
    // not include them.
    view._initialDropdownHeight = view._menuRect->Transform().SizeDelta().y;
    view._initialHintHeight = height;
    return view;
}

void ShareWidgetDialogMenuView::Init(ClipboardEmailsService::Texts clipboardTexts)
{
    hints_ = std::make_unique<ShareEmailsHintsCreator>(ClipboardEmailsService([this] { return InputText(); }, std::move(clipboardTexts)));
}

void ShareWidgetDialogMenuView::SetAcceptSharingCallback(std::function<void(const std::string&)> callback)
{
    accept_ = std::move(callback);
    SubscribeToAcceptClick([this] {
        // With nothing committed the click does nothing.
        if (!_textPointerClick.empty() && accept_) {
            accept_(_textPointerClick);
        }
    });
}

void ShareWidgetDialogMenuView::OnTransitionEnter()
{
    DialogFormView::OnTransitionEnter();
    // Dropping the earlier subscriptions keeps a repeated opening from handling each edit twice.
    fieldEvents_.clear();
    fieldEvents_.push_back(_emailInput->OnValueChanged().Subscribe([this](const std::string&, const std::string& text) {
        _textPointerClick = text;
        OnBufferOrInputStrUpdate();
    }));
    fieldEvents_.push_back(_emailInput->OnEndEdit().Subscribe([this](const std::string& text, engine::InputField::EndEditReason reason) {
        _textPointerClick = text;
        // Ending the edit in another way commits the text but does not press OK.
        if (reason == engine::InputField::EndEditReason::Submit && !text.empty()) {
            Submit(text);
        }
    }));
}

void ShareWidgetDialogMenuView::Submit(const std::string& address)
{
    _emailInput->SetText(address);
    // Set directly as well, so the accept click below finds the address whether or not SetText
    // raises a change event.
    _textPointerClick = address;
    _acceptButton->OnClick.Invoke();
}

void ShareWidgetDialogMenuView::ClearCommitted()
{
    ClearInput();
    _textPointerClick.clear();
}

std::string ShareWidgetDialogMenuView::HintCaption(const std::string& hint)
{
    // An address of exactly 20 stays whole; one of 21 is cut to 20 plus the dots.
    return hint.size() > SYMBOLS_IN_HINT_MAX ? hint.substr(0, SYMBOLS_IN_HINT_MAX) + "..." : hint;
}

void ShareWidgetDialogMenuView::HideHints()
{
    for (auto* button : _hintsRecycler) {
        button->Owner().SetActive(false);
    }
}

// The rows stay hidden afterwards, so after typing they return with the next ShowHints call.
void ShareWidgetDialogMenuView::OnBufferOrInputStrUpdate()
{
    HideHints();
    if (hints_) {
        hints_->FillBufferOfHints();
    }
    PlacePanel();
}

void ShareWidgetDialogMenuView::ShowHints()
{
    if (!hints_) {
        return;
    }
    const auto& list = hints_->Hints();
    for (std::size_t i = 0; i < list.size() && i < _hintsRecycler.size(); ++i) {
        _hintsRecycler[i]->Owner().SetActive(true);
        _hintLabels[i]->SetText(HintCaption(list[i]));
        hintClicks_[i] = {};
        // Rows are reused for other addresses; a listener left here would also submit the one
        // shown before. The new listener holds its own copy of the address, since the list is
        // refilled while the row waits.
        _hintsRecycler[i]->OnClick.Clear();
        hintClicks_[i] = _hintsRecycler[i]->OnClick.Subscribe([this, hint = list[i]] {
            HideHints();
            Submit(hint);
        });
    }
    PlacePanel();
}

void ShareWidgetDialogMenuView::PlacePanel()
{
    // Three hints give the initial height plus three rows; none, or no Init yet, gives the initial
    // height.
    const float count = hints_ ? static_cast<float>(hints_->HintsCount()) : 0.0f;
    const float height = _initialDropdownHeight + _initialHintHeight * count;
    auto& rect = _menuRect->Transform();
    if (rect.SizeDelta().y != height) {
        rect.SetSizeDelta({rect.SizeDelta().x, height});
    }
}

} // namespace PVA::GUI
