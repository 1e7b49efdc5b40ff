/*
 * Applies text, icons, colours and input to one bar component through handles that are looked up
 * on each call, so a part that is missing or gone is skipped. Text is kept in full beside the
 * label, which lets the title be fitted again whenever its text, size or font size changes. Field
 * edits come in through AttachInput, are stored at once by OnUserEdited and reach the text-changed
 * callback after a pause. Edit timer, focus countdown, tap and field listening are each held in
 * one subscription member, so starting one anew replaces the one before.
 */
#include "shell/actionbar/ActionBarComponentView.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/TextEllipsis.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

constexpr std::int32_t SmallestTitleSp = 12;

} // namespace

std::unique_ptr<engine::Component> ActionBarComponentView::Clone() const
{
    // The copy gets its type alone: handles, texts and callbacks start out empty and have to be
    // bound on the copy itself.
    auto copy = std::make_unique<ActionBarComponentView>();
    copy->Type = Type;
    return copy;
}

void ActionBarComponentView::SetActive(bool on) { Owner().SetActive(on); }

void ActionBarComponentView::SetSize(engine::Vector2 size)
{
    Owner().Transform().SetSizeDelta(size);
    // The title's fit depends on the width, so a resize has to work it out again from the full
    // text.
    if (Type == ActionBarComponentType::Title) {
        ShowText();
    }
}

void ActionBarComponentView::SetColor(engine::Color colour)
{
    // Both the bitmap and the vector image are painted, including the hidden one, so a later
    // switch between them shows the right colour.
    if (auto* image = Image.Get()) {
        image->SetColor(colour);
    }
    if (auto* svg = Svg.Get()) {
        svg->SetColor(colour);
    }
    if (auto* label = Label.Get()) {
        label->SetColor(colour);
    }
}

void ActionBarComponentView::SetText(const std::string& text)
{
    text_ = text;
    ShowText();
}

void ActionBarComponentView::ShowText()
{
    auto* label = Label.Get();
    if (!label) {
        return;
    }
    if (Type == ActionBarComponentType::Title) {
        // A title too long for the bar is set smaller, down to the 12 sp a phone still sizes text
        // to fit ("Radiobutton" whole beside the editor's icons), before it is cut.
        if (fontSize_ > 0) {
            // An earlier Fit may have left the label at a smaller size; without this reset a short
            // title after a long one would stay small.
            label->SetFontSize(fontSize_);
        }
        // The floor is capped by the requested size: with a size of 30 and a floor of 36, 30 is
        // used.
        TextEllipsis::Fit(*label, text_, label->Owner().Transform().GetRect().width, std::min(fontSize_, ThemeRules::Font(SmallestTitleSp)));
    } else {
        label->SetText(text_);
    }
}

void ActionBarComponentView::SetTextAlignment(engine::TextAnchor alignment)
{
    if (auto* label = Label.Get()) {
        label->SetAlignment(alignment);
    }
}

void ActionBarComponentView::SetFont(const std::string& font, engine::FontStyle style)
{
    if (auto* label = Label.Get()) {
        label->SetFont(font);
        label->SetFontStyle(style);
    }
}

void ActionBarComponentView::SetFontSize(std::int32_t size)
{
    fontSize_ = size;
    if (auto* label = Label.Get()) {
        label->SetFontSize(size);
    }
    if (Type == ActionBarComponentType::Title) {
        ShowText();
    }
}

void ActionBarComponentView::SetInteractable(bool interactable)
{
    if (auto* click = Click.Get()) {
        click->Interactable = interactable;
    }
}

void ActionBarComponentView::SetIconSvg(std::shared_ptr<const engine::SvgIcon> icon)
{
    if (auto* svg = Svg.Get()) {
        svg->SetIcon(std::move(icon));
        svg->Owner().SetActive(true);
    }
    if (auto* image = Image.Get()) {
        image->Owner().SetActive(false);
    }
}

void ActionBarComponentView::SetIcon(std::shared_ptr<const engine::Sprite> sprite)
{
    if (auto* svg = Svg.Get()) {
        svg->Owner().SetActive(false);
    }
    if (auto* image = Image.Get()) {
        image->SetSprite(std::move(sprite));
        image->Owner().SetActive(true);
    }
}

void ActionBarComponentView::SetInputFieldText(const std::string& text)
{
    input_ = text;
    if (auto* field = Input.Get()) {
        field->SetTextWithoutNotify(text);
    }
}

void ActionBarComponentView::AttachInput(UiInputField& field)
{
    Input = field;
    // Edits made by SetInputFieldText do not come through here, as that sets the text without
    // notifying.
    edits_ = field.OnValueChanged().Subscribe([this](const std::string&, const std::string& text) { OnUserEdited(text); });
}

void ActionBarComponentView::SetInputFocus()
{
    auto* scheduler = engine::Scheduler::Current();
    if (!Input.Get() || !scheduler) {
        return;
    }
    // A second call replaces the running countdown, so the frames are counted afresh. The first
    // nine updates return early and the tenth sets the focus.
    focus_ = scheduler->OnUpdate([this, frames = 0]() mutable {
        if (++frames < FocusDelayFrames) {
            return;
        }
        // Ends this very callback's subscription: nothing of the lambda is used after it.
        auto* field = Input.Get();
        focus_ = {};
        if (!field || !field->Owner().ActiveInHierarchy()) {
            return;
        }
        auto& events = field->Owner().GetScene().Events();
        if (events.CurrentSelectedGameObject() != &field->Owner()) {
            events.SetSelectedGameObject(&field->Owner());
        }
        field->ActivateInputField();
    });
}

void ActionBarComponentView::OnUserEdited(const std::string& text)
{
    // InputText is current at once; only the callback waits for the pause.
    input_ = text;
    auto* scheduler = engine::Scheduler::Current();
    if (!textChanged_ || !scheduler) {
        return;
    }
    // Each edit replaces the pending timer. With "a" typed at 0 ms and "ab" at 300 ms, the
    // callback runs once, at 800 ms, with "ab".
    debounce_ = scheduler->After(InputDebounce, [this, text] {
        // The listener may put a new one in its place (a search reopening its list): it runs from a copy.
        const auto listener = textChanged_;
        // The text is copied for the same reason: replacing the timer can free the captured string
        // while the listener still reads it.
        const std::string edited = text;
        listener(edited);
    }, engine::TimeKind::Unscaled);
}

void ActionBarComponentView::SubscribeToInputTextChange(TextChanged callback)
{
    // The timer looks up the callback when it fires, so one left pending would hand text typed for
    // the old callback to the new one.
    debounce_.Dispose();
    textChanged_ = std::move(callback);
}

void ActionBarComponentView::ClearInputTextChange()
{
    debounce_.Dispose();
    textChanged_ = nullptr;
}

void ActionBarComponentView::SubscribeToUserInputTapEvent(Tapped callback)
{
    auto* click = Click.Get();
    if (!click || (Type != ActionBarComponentType::AppIcon && Type != ActionBarComponentType::WidgetIcon)) {
        return;
    }
    tap_ = click->OnClick.Subscribe([this, callback = std::move(callback)] { callback(*this); });
}

void ActionBarComponentView::ClearSubscribers() { tap_.Dispose(); }

} // namespace PVA::GUI
