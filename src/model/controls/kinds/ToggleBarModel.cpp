#include "model/controls/kinds/ToggleBarModel.h"

#include "foundation/app/AppModeType.h"
#include "model/events/ExecuteCommandEvent.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "foundation/utils/EnumUtils.h"
#include "model/attributes/behaviour/AttributeExtensions.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IControlsCloneController.h"
#include "model/contracts/IEditorCommandFactory.h"
#include "model/contracts/IGridController.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/ButtonModel.h"
#include "model/controls/kinds/RadiobuttonJsonDecoder.h"
#include "model/controls/kinds/ToggleBarAlignmentStrategyRight.h"
#include "model/controls/kinds/ToggleBarAlignmentStrategyTop.h"

#include <algorithm>
#include <charconv>

namespace PVA::Core::Models {

namespace {

using Decoder = PVA::GUI::Services::RadiobuttonJsonDecoder;

std::shared_ptr<IAttribute> BackgroundColor(const std::shared_ptr<ControlModel>& button)
{
    const auto background = button->GetProperty(PropertyType::Background);
    return background ? background->GetAttribute(AttributeType::Color) : nullptr;
}

std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

bool InEditorMode()
{
    return StateManager::Container() != nullptr && StateManager::AppModeStateType() == States::AppModeType::Editor;
}

} // namespace

ToggleBarModel::ToggleBarModel(IControlsCloneController* controlsCloneController)
    : ControlModelOf("", ControlType::ToggleBar), controlsCloneController_(controlsCloneController)
{
    SetControlGroup(ControlGroup::Toggle);
    subscriptions_.Add(OuterSize().SubscribeSkipCurrent([this](const GSize&) { OnSizeChanged(); }));
    subscriptions_.Add(InnerSize().SubscribeSkipCurrent([this](const GSize&) { OnSizeChanged(); }));
    subscriptions_.Add(Position().SubscribeSkipCurrent([this](const engine::Vector2&) { OnSizeChanged(); }));
}

void ToggleBarModel::OnSizeChanged()
{
    if (!IsPreset()) {
        ResizeInner(OuterSize().Value());
    }
}

std::vector<std::shared_ptr<ButtonModel>> ToggleBarModel::Buttons() const
{
    std::vector<std::shared_ptr<ButtonModel>> result;
    for (const auto& child : Children()) {
        if (auto button = std::dynamic_pointer_cast<ButtonModel>(child)) {
            result.push_back(std::move(button));
        }
    }
    return result;
}

std::shared_ptr<IAttribute> ToggleBarModel::GroupAttribute(AttributeType type) const
{
    const auto group = GetProperty(PropertyType::Group);
    return group ? group->GetAttribute(type) : nullptr;
}

std::string ToggleBarModel::ActionJson() const
{
    const auto action = GroupAttribute(AttributeType::Action);
    return action ? action->GetValue()->Value.ToString() : std::string();
}

void ToggleBarModel::SetActionJson(const std::string& json)
{
    const auto action = GroupAttribute(AttributeType::Action);
    if (!action) {
        MerrowinLab::Utils::AppLogger::PrintError("ToggleBarModel: no Group.Action attribute to store the button values of " +
                                                  Uid());
        return;
    }
    if (const auto* commands = IEditorCommandFactory::Instance()) {
        Signals::ExecuteCommandEvent::Invoke(
            {commands->CreateSetAttributeValueCommand(action, std::make_shared<AttributeValue>(json), false)});
    }
}

std::vector<std::string> ToggleBarModel::Actions() const
{
    return Decoder::JsonToStringArray(ActionJson()).value_or(std::vector<std::string>());
}

void ToggleBarModel::SetActions(const std::vector<std::string>& actions)
{
    SetActionJson(Decoder::StringArrToJson(actions));
}

std::unique_ptr<ToggleBarAlignmentStrategy> ToggleBarModel::AlignmentStrategy()
{
    const auto orientation = GroupAttribute(AttributeType::Orientation);
    // An unreadable value counts as the macrotype's default.
    if (orientation &&
        orientation->GetEnumValue(AttributeExtensions::GetFallbackDefaultOrientation(*orientation)) == Orientation::Vertical) {
        return std::make_unique<ToggleBarAlignmentStrategyRight>(*this);
    }
    return std::make_unique<ToggleBarAlignmentStrategyTop>(*this);
}

void ToggleBarModel::AlignButtons()
{
    AlignmentStrategy()->Align();
}

void ToggleBarModel::AlignButtonsNextFrameInEditor()
{
    if (InEditorMode()) {
        frames_.NextFrame([this] { AlignButtons(); });
    }
}

void ToggleBarModel::AddChildModel(const std::shared_ptr<ControlModel>& child)
{
    ControlModel::AddChildModel(child);
    AlignButtonsNextFrameInEditor();
}

void ToggleBarModel::RemoveChildModel(const std::shared_ptr<ControlModel>& child)
{
    ControlModel::RemoveChildModel(child);
    AlignButtonsNextFrameInEditor();
}

void ToggleBarModel::AddNewTab()
{
    CreateButton();
}

void ToggleBarModel::CreateButton()
{
    const auto buttons = Buttons();
    if (buttons.empty() || controlsCloneController_ == nullptr) {
        return;
    }
    // The value is added once the clone is a button of the bar, so it is counted.
    controlsCloneController_->CloneControl(
        buttons.front(), 1, [this](const std::vector<std::shared_ptr<ControlModel>>&) { ExpandActionValues(1); }, [] {});
}

void ToggleBarModel::ExpandActionValues(int toAdd)
{
    auto actions = Actions();
    if (actions.size() >= Buttons().size()) {
        return;
    }
    for (int i = 0; i < toAdd; ++i) {
        actions.push_back(std::to_string(actions.size() + 1));
        SetActions(actions);
    }
}

void ToggleBarModel::TrimExtraActions()
{
    auto actions = Actions();
    const auto count = Buttons().size();
    if (actions.size() > count) {
        actions.resize(count);
        SetActions(actions);
    }
}

int ToggleBarModel::IndexOfButton(const std::shared_ptr<ControlModel>& control) const
{
    if (!control) {
        return -1;
    }
    const auto buttons = Buttons();
    const auto it = std::find_if(buttons.begin(), buttons.end(),
                                 [&](const auto& button) { return button->Uid() == control->Uid(); });
    return it == buttons.end() ? -1 : static_cast<int>(it - buttons.begin());
}

bool ToggleBarModel::IsThisMyButton(const std::shared_ptr<ControlModel>& control) const
{
    return IndexOfButton(control) >= 0;
}

std::string ToggleBarModel::GetButtonValue(const std::shared_ptr<ControlModel>& button) const
{
    const int index = IndexOfButton(button);
    if (index < 0) {
        MerrowinLab::Utils::AppLogger::PrintError("This button not from toggle bar but it tries to get it value on press");
        return {};
    }
    const auto actions = Actions();
    return static_cast<std::size_t>(index) < actions.size() ? actions[index] : std::to_string(index + 1);
}

void ToggleBarModel::VisualySelectButton(const std::shared_ptr<ControlModel>& selected)
{
    for (const auto& button : Buttons()) {
        const auto color = BackgroundColor(button);
        if (!color) {
            continue;
        }
        color->SetOriginalValue();
        const auto original = color->GetValue()->Clone();
        const auto value = original->Value.As<engine::Color>();
        if (!value) {
            continue;
        }
        auto shown = *value;
        if (selected && button->Uid() == selected->Uid()) {
            shown.a = 1;
            color->SetValue(std::make_shared<AttributeValue>(shown), true);
        } else {
            shown.r /= 1.4f;
            shown.g /= 1.4f;
            shown.b /= 1.4f;
            shown.a = std::min(shown.a, 0.99f);
            color->SetValue(std::make_shared<AttributeValue>(shown), true);
            color->RememberOriginalValue(original);
        }
    }
}

void ToggleBarModel::ResetColorsBeforeSave()
{
    for (const auto& button : Buttons()) {
        if (const auto color = BackgroundColor(button)) {
            color->SetOriginalValue();
        }
    }
}

void ToggleBarModel::SaveSelectedButton(const std::shared_ptr<ControlModel>& button)
{
    const int index = IndexOfButton(button);
    const auto stored = GroupAttribute(AttributeType::CloneableSelectedId);
    if (index < 0 || !stored) {
        return;
    }
    stored->SetValue(std::make_shared<AttributeValue>(std::to_string(index + 1)), true);
}

std::shared_ptr<ButtonModel> ToggleBarModel::GetSelectedButton() const
{
    const auto buttons = Buttons();
    const auto stored = GroupAttribute(AttributeType::CloneableSelectedId);
    const std::string text = stored ? stored->GetValue()->Value.ToString() : std::string();
    const auto position = ParseInt(text);
    if (!position) {
        // A bar whose choice was never stored has nothing wrong with it: only a stored text that is no number is.
        if (!text.empty()) {
            MerrowinLab::Utils::AppLogger::PrintError("SelectedId is not number " + text);
        }
        return buttons.empty() ? nullptr : buttons.front();
    }
    if (*position < 1 || static_cast<std::size_t>(*position) > buttons.size()) {
        MerrowinLab::Utils::AppLogger::PrintError("ToggleBarModel: stored button " + text + " of " +
                                                  std::to_string(buttons.size()) + " does not exist; nothing selected");
        return nullptr;
    }
    return buttons[static_cast<std::size_t>(*position - 1)];
}

void ToggleBarModel::PrepareForSaveInPVW()
{
    TrimExtraActions();
    ResetColorsBeforeSave();
}

void ToggleBarModel::RotateAroundAxis()
{
    const auto attribute = GroupAttribute(AttributeType::Orientation);
    const std::string text = attribute ? attribute->GetValue()->Value.ToString() : std::string();
    const auto orientation = MerrowinLab::EnumUtils::TryParse<Orientation>(text);
    if (!orientation) {
        return;
    }
    const auto screen = GetGridOuterScreenSize();
    const bool liesHorizontally = screen.width > screen.height;
    if ((*orientation == Orientation::Vertical && liesHorizontally) ||
        (*orientation == Orientation::Horizontal && !liesHorizontally)) {
        Rotate();
    }
}

void ToggleBarModel::Rotate()
{
    auto* grid = IGridController::Instance();
    if (grid == nullptr) {
        return;
    }
    const auto outer = OuterSize().Value();
    grid->TryChangeGridOuterSize(std::static_pointer_cast<ControlModel>(shared_from_this()),
                                 GSize(outer.height, outer.width), nullptr, false);
}

} // namespace PVA::Core::Models
