#include "panels/plugins/PluginSelectorChoosePluginValueField.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/framework/RichInputFieldExtensions.h"
#include "panels/framework/RichInputFieldFixer.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

using State = InteractableComponentStateType;

namespace {

engine::SceneObject& RightButton(engine::Scene& scene, engine::SceneObject& row, const char* name)
{
    return GuiRect::Create(scene, name, row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {10, 10});
}

} // namespace

PluginSelectorChoosePluginValueField& PluginSelectorChoosePluginValueField::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& row = GuiRect::Create(scene, "ValueField", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10});
    auto& view = row.AddComponent<PluginSelectorChoosePluginValueField>();
    auto& field = PanelViewParts::Stretch(scene, "Field", row);
    view.field_ = &PanelViewParts::Fill(field, {0, 0, 0, 1});
    auto& inputObject = PanelViewParts::Stretch(scene, "Input", field);
    // Transparent, over the field's ground: a finger on the value reaches the input, not the ground.
    inputObject.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& text = PanelViewParts::Stretch(scene, "Text", inputObject);
    auto& label = PanelViewParts::Label(text, "", engine::TextAnchor::MiddleLeft);
    view.input_ = &inputObject.AddComponent<UiInputField>();
    // Array values are coloured per element; the tags stay hidden and a tap counts what is seen.
    view.input_->SetRichText(true);
    view.input_->SetTextComponent(&label);
    // The panel opens with the field let go, so no keyboard rises with it.
    inputObject.AddComponent<RichInputFieldFixer>();
    view.infoButton_ = &PanelViewParts::BareIconButton(scene, RightButton(scene, row, "Info"), view.infoIcon_);
    view.playStopButton_ = &PanelViewParts::BareIconButton(scene, RightButton(scene, row, "PlayStop"), view.playStopIcon_);
    view.resetButton_ = &PanelViewParts::BareIconButton(scene, RightButton(scene, row, "Reset"), view.resetIcon_);
    return view;
}

void PluginSelectorChoosePluginValueField::Layout(float height, float y)
{
    const auto* settings = PluginSelectorUiSettings::Instance();
    if (!settings) {
        return;
    }
    PanelViewParts::PlaceTopRow(Owner(), height, y);
    const float button = settings->GetChooseIconButtonSize();
    const float play = settings->GetPlayStopButtonSize();
    const float icon = settings->GetPlayStopButtonIconSize();
    field_->SetColor(settings->GetSelectorFieldColor());
    PanelViewParts::RoundField(*field_, settings->GetCornerRadiusMultiplier());
    // The field leaves room for the info, reset and play/stop buttons at its right.
    field_->Owner().Transform().SetOffsetMax({-settings->GetSelectorFieldMarginRight() - button - 2 * play, 0});
    auto& info = infoButton_->Owner().Transform();
    info.SetSizeDelta({button, button});
    info.SetAnchoredPosition({-settings->GetChooseInfoButtonMarginRight(), 0});
    infoIcon_->Owner().Transform().SetSizeDelta({icon, icon});
    PanelViewParts::SetSprite(*infoIcon_, settings->GetChooseInfoIcon());
    auto& reset = resetButton_->Owner().Transform();
    reset.SetSizeDelta({play, play});
    reset.SetAnchoredPosition({-settings->GetChooseFolderButtonMarginRight(), 0});
    resetIcon_->Owner().Transform().SetSizeDelta({icon, icon});
    PanelViewParts::SetSprite(*resetIcon_, settings->GetResetButtonIcon());
    auto& playRect = playStopButton_->Owner().Transform();
    playRect.SetSizeDelta({play, play});
    playRect.SetAnchoredPosition({-settings->GetPlayStopButtonMarginRight(), 0});
    playStopIcon_->Owner().Transform().SetSizeDelta({icon, icon});
    auto& input = input_->Owner().Transform();
    input.SetOffsetMin({settings->GetChooseLabelMarginLeft(), settings->GetChooseLabelMarginBottom()});
    input.SetOffsetMax({-settings->GetChooseLabelMarginRight(), -settings->GetChooseLabelMarginTop()});
    RichInputFieldExtensions::SetLetterSpacing(input_, settings->GetChooseLabelLetterSpacing());
    RichInputFieldExtensions::SetFontSize(input_, static_cast<float>(settings->GetChooseLabelFontSize()));
    SetPlayStopRunning(running_);
    SetFieldState(fieldState_);
    SetPlayButtonState(playState_);
}

void PluginSelectorChoosePluginValueField::SetFieldState(State state)
{
    fieldState_ = state;
    input_->SetInteractable(state != State::Disabled);
    infoButton_->Interactable = state != State::Disabled;
    if (const auto* settings = PluginSelectorUiSettings::Instance()) {
        RichInputFieldExtensions::SetFontColor(input_, settings->GetChooseLabelFontColor(state));
        // The reset icon stands on the field's ground beside the info icon, not on the filled
        // Reset button whose dark icon colour the theme gives.
        infoIcon_->SetColor(settings->GetChooseIconButtonColor(state));
        resetIcon_->SetColor(settings->GetChooseIconButtonColor(state));
    }
}

void PluginSelectorChoosePluginValueField::SetPlayButtonState(State state)
{
    playState_ = state;
    playStopButton_->Interactable = state != State::Disabled;
    if (const auto* settings = PluginSelectorUiSettings::Instance()) {
        playStopIcon_->SetColor(settings->GetChooseIconButtonColor(state));
    }
}

void PluginSelectorChoosePluginValueField::SetPlayStopRunning(bool running)
{
    running_ = running;
    if (const auto* settings = PluginSelectorUiSettings::Instance()) {
        PanelViewParts::SetSprite(*playStopIcon_, settings->GetPlayStopIcon(running));
    }
}

void PluginSelectorChoosePluginValueField::ShowPlayStop(bool shown) { playStopButton_->Owner().SetActive(shown); }

bool PluginSelectorChoosePluginValueField::PlayStopShown() const { return playStopButton_->Owner().ActiveSelf(); }

void PluginSelectorChoosePluginValueField::SubscribeToOnEndEdit(TextCallback callback)
{
    endEdit_ = input_->OnEndEdit().Subscribe([callback = std::move(callback)](const std::string& text, auto) { callback(text); });
}

void PluginSelectorChoosePluginValueField::SubscribeToSubmit(TextCallback callback) { submit_ = input_->OnSubmit().Subscribe(std::move(callback)); }

void PluginSelectorChoosePluginValueField::SubscribeToPlayStopClick(Callback callback)
{
    playStop_ = playStopButton_->OnClick.Subscribe(std::move(callback));
}

void PluginSelectorChoosePluginValueField::SubscribeToResetClick(Callback callback) { reset_ = resetButton_->OnClick.Subscribe(std::move(callback)); }

void PluginSelectorChoosePluginValueField::SubscribeToInfoClick(Callback callback) { info_ = infoButton_->OnClick.Subscribe(std::move(callback)); }

void PluginSelectorChoosePluginValueField::SetLabelText(const std::string& text) { input_->SetTextWithNotify(text); }

void PluginSelectorChoosePluginValueField::SetLabelTextWithoutNotify(const std::string& text)
{
    input_->SetTextWithoutNotify(text);
    input_->SetCaretPosition(static_cast<int>(text.size()));
}

std::string PluginSelectorChoosePluginValueField::Text() const { return input_->GetText(); }

} // namespace PVA::GUI
