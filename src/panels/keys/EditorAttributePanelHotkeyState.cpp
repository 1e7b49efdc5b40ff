#include "panels/keys/EditorAttributePanelHotkeyState.h"

#include "editor/commands/SetAttributeValueCommand.h"
#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/values/AttributeValue.h"
#include "panels/keys/HotkeyPanelView.h"
#include "panels/keys/PanelPluginLink.h"
#include "runtime/hotkeys/KeyCodeFactory.h"

#include <algorithm>
#include <cctype>

namespace PVA::GUI {
namespace {

using Hotkeys::HotkeyCombinationHandler;

bool IsModifier(const std::string& key)
{
    return key == HotkeyCombinationHandler::ALT || key == HotkeyCombinationHandler::CTRL || key == HotkeyCombinationHandler::SHIFT;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The stored combination; a value of more keys than a combination holds keeps its first four.
HotkeyCombinationHandler Read(const std::string& raw)
{
    try {
        return HotkeyCombinationHandler::Parse(raw);
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintWarning(std::string("The stored hotkey has more keys than a hotkey holds: ") + error.what());
    }
    HotkeyCombinationHandler kept;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= raw.size() && kept.GetLength() < kept.GetCapacity(); ++i) {
        if (i == raw.size() || (raw[i] == '+' && i + 1 < raw.size() && raw[i + 1] != '+' && i > start)) {
            kept.AddCombination(raw.substr(start, i - start));
            start = i + 1;
        }
    }
    return kept;
}

} // namespace

void EditorAttributePanelHotkeyState::OnStateEnter(const std::any&)
{
    const auto& value = Data().Attribute ? Data().Attribute->GetValue() : nullptr;
    std::string raw = value ? value->Value.ToString() : std::string();
    if (raw == "1" || raw == "3") {
        raw.clear();
    }
    combinationHandler_ = Read(raw);
    rentedPanel_ = Rent<HotkeyPanelView>(AttributeEditorPanelType::HotkeyEditor);
    if (rentedPanel_ != nullptr) {
        rentedPanel_->EnablePanel();
        rentedPanel_->SubscribeToSubmit([this] { SubmitCombination(); });
        rentedPanel_->SubscribeToInput([this](const std::string& key) { OnInputReceived(key); });
        rentedPanel_->SubscribeToClear([this] { ClearInput(); });
        rentedPanel_->SubscribeToRemoveLast([this] { RemoveLastCombination(); });
    }
    PanelPluginLink::WaitForPlugin(Services(), Network::NetworkDependencyType::HotkeyPluginData, WhileAlive([this] { UpdateInput(); }));
}

void EditorAttributePanelHotkeyState::OnStateExit()
{
    resubscribe_.Dispose();
    if (rentedPanel_ != nullptr) {
        rentedPanel_->Unsubscribe();
    }
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

void EditorAttributePanelHotkeyState::UpdateInput()
{
    if (rentedPanel_ == nullptr) {
        return;
    }
    // The state's own change of the line must not come back as input.
    rentedPanel_->ClearInputEvents();
    rentedPanel_->UnsubscribeFromInput();
    rentedPanel_->SetInputText(combinationHandler_.GetRawData());
    UpdateState();
    if (auto* scheduler = Services().Scheduler) {
        resubscribe_ = scheduler->After(std::chrono::milliseconds(ResubscribeDelayMs), [this] {
            if (rentedPanel_ != nullptr) {
                rentedPanel_->SubscribeToInputInternal();
                rentedPanel_->SubscribeToInput([this](const std::string& key) { OnInputReceived(key); });
            }
        });
    }
}

void EditorAttributePanelHotkeyState::OnInputReceived(const std::string& input)
{
    const std::string key = Hotkeys::KeyCodeFactory::IsBasicCharacter(input) ? Upper(input) : input;
    if (!Hotkeys::KeyCodeFactory::Contains(key)) {
        UpdateInput();
        return;
    }
    if (combinationHandler_.ContainsCombination(key)) {
        combinationHandler_.RemoveCombination(key);
        UpdateInput();
        // A combination that no longer starts with a modifier is emptied.
        if (combinationHandler_.GetLength() > 0 && !IsModifier(combinationHandler_.CombinationAt(0))) {
            ClearInput();
        }
        return;
    }
    TryAddNewKey(key);
    UpdateInput();
}

void EditorAttributePanelHotkeyState::TryAddNewKey(const std::string& key)
{
    // A fifth key is refused, never thrown at.
    if (combinationHandler_.GetLength() >= combinationHandler_.GetCapacity()) {
        return;
    }
    if (!IsModifier(key)) {
        combinationHandler_.AddCombination(key);
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (i >= combinationHandler_.GetLength() || !IsModifier(combinationHandler_.CombinationAt(i))) {
            combinationHandler_.InsertCombination(key, i);
            return;
        }
    }
    combinationHandler_.AddCombination(key);
}

void EditorAttributePanelHotkeyState::RemoveLastCombination()
{
    if (combinationHandler_.GetLength() > 0) {
        combinationHandler_.RemoveCombination(static_cast<int>(combinationHandler_.GetLength() - 1));
        UpdateInput();
    }
}

void EditorAttributePanelHotkeyState::ClearInput()
{
    combinationHandler_.RemoveAll();
    UpdateInput();
}

bool EditorAttributePanelHotkeyState::IsLinkedAndNew(const std::string& value) const
{
    return Data().Attribute && PanelPluginLink::IsLinkedAndNew(*Data().Attribute, value);
}

void EditorAttributePanelHotkeyState::UpdateState()
{
    if (rentedPanel_ == nullptr) {
        return;
    }
    using State = InteractableComponentStateType;
    const auto stored = combinationHandler_.GetRawData();
    rentedPanel_->UpdateLayoutState(IsLinkedAndNew(stored) ? State::Active : combinationHandler_.GetLength() > 0 ? State::Enabled : State::Disabled);
}

void EditorAttributePanelHotkeyState::SubmitCombination()
{
    if (combinationHandler_.GetLength() == 0 || !Data().Attribute) {
        return;
    }
    Data().Attribute->SetAttributeEditType(Core::Models::AttributeEditTypeLegacy::Hotkey);
    Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::SetAttributeValueCommand>(
        Data().Attribute, std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(combinationHandler_.GetRawData())), false)});
    PanelPluginLink::Link(Services(), *Data().Attribute, Data().Control, Network::NetworkPluginCatalogService::BuiltIn::Hotkey);
    UpdateState();
}

void EditorAttributePanelHotkeyState::OnResetAccepted()
{
    EditorAttributePanelState::OnResetAccepted();
    ClearInput();
}

} // namespace PVA::GUI
