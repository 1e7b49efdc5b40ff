/*
 * Runs a single-line text field through one edit at a time. Build creates the hidden strip and
 * sets _input, which the other methods use without a null check. EnablePanel lays the strip out,
 * fills it, subscribes the submit callback and schedules the focus; DisablePanel undoes this.
 * While updates run, the strip's height above the bottom edge is polled so that it follows the
 * keyboard.
 */
#include "panels/overlay/TextAttributeManualEditView.h"

#include "engine/scene/EventSystem.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/ToolBarUiSettings.h"

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;

} // namespace

TextAttributeManualEditView& TextAttributeManualEditView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    // The height of 10 is provisional: Layout replaces it each time EnablePanel runs.
    auto& strip = GuiRect::Create(scene, "TextAttributeManualEdit", parent, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10});
    auto& view = strip.AddComponent<TextAttributeManualEditView>();
    PanelViewParts::Fill(strip, {0, 0, 0, 1});
    auto& area = PanelViewParts::Stretch(scene, "Input", strip);
    PanelViewParts::Fill(area, {0, 0, 0, 1});
    auto& text = PanelViewParts::Stretch(scene, "Text", area);
    auto& label = PanelViewParts::Label(text, "", engine::TextAnchor::MiddleLeft);
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    view._input = &area.AddComponent<UiInputField>();
    view._input->SetTextComponent(&label);
    view._input->SetLineType(engine::InputField::LineType::SingleLine);
    strip.SetActive(false);
    return view;
}

// Reads sizes and colours again on each opening, with ThemeRules values standing in when there are
// no panel settings.
void TextAttributeManualEditView::Layout()
{
    const auto* settings = PanelsUiSettings::Instance();
    const float rowHeight = settings ? settings->GetRadioButtonGroupEditorPanelItemHeight() : ThemeRules::Px(56);
    const float margin = ThemeRules::Px(8);
    auto& strip = Owner();
    // The strip is one row plus a margin above and below: a row of 56 with margins of 8 comes to
    // 72.
    strip.Transform().SetSizeDelta({strip.Transform().SizeDelta().x, rowHeight + 2 * margin});
    FollowKeyboard();
    strip.GetComponent<engine::Image>()->SetColor(settings ? settings->GetRadioButtonGroupEditorPanelColor() : engine::Color{0.12f, 0.13f, 0.15f, 1});
    auto& area = _input->Owner();
    PanelViewParts::Inset(area, {margin, margin, margin, margin});
    area.GetComponent<engine::Image>()->SetColor(settings ? settings->GetRadioButtonGroupEditorPanelItemInputBackgroundColor()
                                                          : engine::Color{0.2f, 0.22f, 0.25f, 1});
    if (auto* label = _input->Label()) {
        const float pad = ThemeRules::Px(12);
        label->Owner().Transform().SetOffsetMin({pad, 0});
        label->Owner().Transform().SetOffsetMax({-pad, 0});
    }
    _input->SetFontSize(settings ? settings->GetRadioButtonGroupEditorPanelItemLabelFontSize() : ThemeRules::Font(16));
    _input->SetFontColor(ThemeRules::GlobalLabelColor(State::Enabled), true);
}

void TextAttributeManualEditView::FollowKeyboard()
{
    auto& rect = Owner().Transform();
    const auto* toolBar = ToolBarUiSettings::Instance();
    const float bar = toolBar ? toolBar->GetToolBarViewHeight() : 0.0f;
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, bar + DynamicUiPanel::MeasureKeyboardHeight()});
}

void TextAttributeManualEditView::Update()
{
    // Measures the keyboard on every KeyboardPollFrames-th call rather than on each one.
    if (++framesSincePoll_ >= DynamicUiPanel::KeyboardPollFrames) {
        framesSincePoll_ = 0;
        FollowKeyboard();
    }
}

void TextAttributeManualEditView::EnablePanel(const std::string& initialValue, std::function<void(const std::string&)> onSubmitValue)
{
    Layout();
    _input->SetText(initialValue);
    // Submits the field's current text, not the text the event carries. The callback stays
    // subscribed after an edit ends, so one opening can submit more than once.
    endEdit_ = _input->OnEndEdit().Subscribe([this, submit = std::move(onSubmitValue)](const std::string&, engine::InputField::EndEditReason reason) {
        if (reason != engine::InputField::EndEditReason::Cancel && submit) {
            submit(_input->Text());
        }
    });
    Owner().SetActive(true);
    focus_ = GetScene().GetScheduler().AfterFrames(FocusDelayFrames, [this] {
        // The strip or one of its parents may have been hidden during the delay; focusing then
        // would open the keyboard for a field out of sight.
        if (!Owner().ActiveInHierarchy()) {
            return;
        }
        auto& events = GetScene().Events();
        if (events.CurrentSelectedGameObject() != &_input->Owner()) {
            events.SetSelectedGameObject(&_input->Owner());
        }
        _input->ActivateInputField();
    });
}

void TextAttributeManualEditView::DisablePanel()
{
    // Both subscriptions go before the field is deactivated, so an end of edit raised by closing
    // does not reach the submit callback and a pending focus does not fire.
    endEdit_.Dispose();
    focus_.Dispose();
    Owner().SetActive(false);
    _input->DeactivateInputField();
    // The selection is cleared only if it is still this field, leaving a newer selection alone.
    if (auto& events = GetScene().Events(); events.CurrentSelectedGameObject() == &_input->Owner()) {
        events.SetSelectedGameObject(nullptr);
    }
}

bool TextAttributeManualEditView::IsShown() const { return Owner().ActiveSelf(); }

} // namespace PVA::GUI
