#include "panels/keys/EditorAttributePanelKeystrokeState.h"

#include "editor/commands/SetAttributeValueCommand.h"
#include "model/contracts/IAttribute.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/values/AttributeValue.h"
#include "panels/keys/KeystrokePanelView.h"
#include "panels/keys/PanelPluginLink.h"
#include "runtime/clipboard/IClipboardTextService.h"
#include "toolkit/gui/input/UiInputField.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

// The byte where the field's caret (counted in UTF-16 units) stands in the UTF-8 text.
std::size_t ByteAtCaret(const std::string& text, int caret)
{
    std::size_t byte = 0;
    int units = 0;
    while (byte < text.size() && units < caret) {
        const auto lead = static_cast<unsigned char>(text[byte]);
        const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
        byte = std::min(text.size(), byte + length);
        // Beyond the basic plane a character is two UTF-16 units.
        units += length == 4 ? 2 : 1;
    }
    return byte;
}

} // namespace

void EditorAttributePanelKeystrokeState::OnStateEnter(const std::any&)
{
    const auto& value = Data().Attribute ? Data().Attribute->GetValue() : nullptr;
    input_ = value ? value->Value.ToString() : std::string();
    if (input_ == "1" || input_ == "3") {
        input_.clear();
    }
    rentedPanel_ = Rent<KeystrokePanelView>(AttributeEditorPanelType::KeystrokeEditor);
    if (rentedPanel_ != nullptr) {
        const auto* texts = Services().ClipboardTexts;
        rentedPanel_->EnablePanel([this](const std::string& text) { OnClipboardValueSelected(text); },
                                  texts != nullptr ? texts->GetClipboardTextsDistinct() : KeystrokePanelView::ClipboardTexts{});
        rentedPanel_->SubscribeToSubmit([this] { SubmitCombination(); });
        rentedPanel_->SubscribeToInput([this](const std::string& text) { OnInputReceived(text); });
        rentedPanel_->SubscribeToClear([this] { ClearInput(); });
    }
    PanelPluginLink::WaitForPlugin(Services(), Network::NetworkDependencyType::KeystrokePluginData, WhileAlive([this] { UpdateInput(); }));
}

void EditorAttributePanelKeystrokeState::OnStateExit()
{
    if (rentedPanel_ != nullptr) {
        rentedPanel_->ClearAllItems();
    }
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

void EditorAttributePanelKeystrokeState::OnInputReceived(const std::string& text)
{
    input_ = text;
    UpdateInput();
}

void EditorAttributePanelKeystrokeState::OnClipboardValueSelected(const std::string& value)
{
    const int caret = rentedPanel_ != nullptr ? rentedPanel_->Entry().Field().CaretPosition() : 0;
    input_.insert(ByteAtCaret(input_, caret), value);
    UpdateInput();
}

void EditorAttributePanelKeystrokeState::ClearInput()
{
    input_.clear();
    UpdateInput();
}

void EditorAttributePanelKeystrokeState::UpdateInput()
{
    if (rentedPanel_ != nullptr) {
        rentedPanel_->SetInputText(input_);
    }
    UpdateState();
}

void EditorAttributePanelKeystrokeState::UpdateState()
{
    if (rentedPanel_ == nullptr) {
        return;
    }
    using State = InteractableComponentStateType;
    const bool linked = Data().Attribute && PanelPluginLink::IsLinkedAndNew(*Data().Attribute, input_);
    rentedPanel_->UpdateLayoutState(linked ? State::Active : input_.empty() ? State::Disabled : State::Enabled);
}

void EditorAttributePanelKeystrokeState::SubmitCombination()
{
    if (input_.empty() || !Data().Attribute) {
        return;
    }
    Data().Attribute->SetAttributeEditType(Core::Models::AttributeEditTypeLegacy::Keystroke);
    Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::SetAttributeValueCommand>(
        Data().Attribute, std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(input_)), false)});
    PanelPluginLink::Link(Services(), *Data().Attribute, Data().Control, Network::NetworkPluginCatalogService::BuiltIn::Keystroke);
    UpdateState();
}

void EditorAttributePanelKeystrokeState::OnResetAccepted()
{
    EditorAttributePanelState::OnResetAccepted();
    ClearInput();
}

} // namespace PVA::GUI
