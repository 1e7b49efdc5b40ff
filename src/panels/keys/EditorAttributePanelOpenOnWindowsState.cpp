#include "panels/keys/EditorAttributePanelOpenOnWindowsState.h"

#include "editor/commands/SetAttributeValueCommand.h"
#include "model/contracts/IAttribute.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/values/AttributeValue.h"
#include "panels/keys/OpenOnWindowsPanelView.h"
#include "panels/keys/PanelPluginLink.h"
#include "plugins/openonpc/PcPluginHookStrategyFactory.h"
#include "runtime/clipboard/IClipboardTextService.h"

#include <algorithm>
#include <cctype>

namespace PVA::GUI {
namespace {

using Core::Models::AttributeEditType;
using Kind = Network::PcPluginHooks;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Network::NetworkDependencyType DependencyOf(Kind kind)
{
    switch (kind) {
    case Kind::File: return Network::NetworkDependencyType::DocumentOpenPluginData;
    case Kind::Folder: return Network::NetworkDependencyType::FolderOpenPluginData;
    case Kind::Url: return Network::NetworkDependencyType::UrlOpenPluginData;
    default: return Network::NetworkDependencyType::ApplicationOpenPluginData;
    }
}

} // namespace

Network::PcPluginHooks EditorAttributePanelOpenOnWindowsState::KindOf(AttributeEditType openMode)
{
    switch (openMode) {
    case AttributeEditType::OpenFile: return Kind::File;
    case AttributeEditType::OpenFolder: return Kind::Folder;
    case AttributeEditType::OpenUrl: return Kind::Url;
    default: return Kind::App;
    }
}

void EditorAttributePanelOpenOnWindowsState::OnStateEnter(const std::any&)
{
    const auto& value = Data().Attribute ? Data().Attribute->GetValue() : nullptr;
    input_ = value ? value->Value.ToString() : std::string();
    if (input_ == "1" || input_ == "3") {
        input_.clear();
    }
    const auto kind = KindOf(openMode_);
    if (const auto* factory = Services().HookStrategies) {
        pluginStrategy_ = factory->Create(kind, Data().Control);
    }
    // A stored text that does not fit the kind stays as it is: looking at it loses nothing, and
    // it shows as refused.
    rentedPanel_ = Rent<OpenOnWindowsPanelView>(AttributeEditorPanelType::OpenOnPc);
    if (rentedPanel_ != nullptr) {
        const auto* texts = Services().ClipboardTexts;
        auto* strategy = pluginStrategy_.get();
        rentedPanel_->EnablePanel(
            static_cast<GUI::PcPluginHooks>(kind), [this](const std::string& text) { OnClipboardValueSelected(text); },
            [strategy](const std::string& lower) { return strategy == nullptr || strategy->IsValidArg(lower); },
            texts != nullptr ? texts->GetClipboardTextsDistinct() : OpenOnWindowsPanelView::ClipboardTexts{}, [this] { OnBlockedPress(); });
        rentedPanel_->SubscribeToSubmit([this] { SubmitCombination(); });
        rentedPanel_->SubscribeToInput([this](const std::string& text) { OnInputReceived(text); });
        rentedPanel_->SubscribeToClear([this] { ClearInput(); });
        UpdateInput(false);
    }
    PanelPluginLink::WaitForPlugin(Services(), DependencyOf(kind), WhileAlive([this] { UpdateInput(false); }));
}

void EditorAttributePanelOpenOnWindowsState::OnStateExit()
{
    if (rentedPanel_ != nullptr) {
        rentedPanel_->ClearAllItems();
    }
    if (pluginStrategy_) {
        pluginStrategy_->Dispose();
    }
    pluginStrategy_.reset();
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

bool EditorAttributePanelOpenOnWindowsState::IsCombinationValid() const
{
    if (input_.empty()) {
        return false;
    }
    return !pluginStrategy_ || pluginStrategy_->IsValidArg(Lower(input_));
}

void EditorAttributePanelOpenOnWindowsState::OnInputReceived(const std::string& text)
{
    input_ = text;
    UpdateInput(true);
}

void EditorAttributePanelOpenOnWindowsState::UpdateInput(bool write)
{
    if (write && Data().Attribute) {
        Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::SetAttributeValueCommand>(
            Data().Attribute, std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(input_)), false)});
    }
    if (rentedPanel_ != nullptr) {
        rentedPanel_->SetInputText(input_);
        rentedPanel_->Entry().SetInvalid(!input_.empty() && !IsCombinationValid());
    }
    UpdateState();
}

void EditorAttributePanelOpenOnWindowsState::UpdateState()
{
    if (rentedPanel_ == nullptr) {
        return;
    }
    using State = InteractableComponentStateType;
    const bool linked = Data().Attribute && PanelPluginLink::IsLinkedAndNew(*Data().Attribute, input_);
    rentedPanel_->UpdateLayoutState(linked ? State::Active : IsCombinationValid() ? State::Enabled : State::Disabled);
}

void EditorAttributePanelOpenOnWindowsState::SubmitCombination()
{
    if (pluginStrategy_) {
        pluginStrategy_->TransfromCombinationToValid(input_);
    }
    UpdateInput(true);
    if (!IsCombinationValid()) {
        return;
    }
    if (pluginStrategy_ && Data().Attribute) {
        pluginStrategy_->Execute(*Data().Attribute);
    }
    UpdateState();
}

void EditorAttributePanelOpenOnWindowsState::OnBlockedPress() const
{
    if (pluginStrategy_) {
        pluginStrategy_->OnIncorrectInput();
    }
}

void EditorAttributePanelOpenOnWindowsState::OnResetAccepted()
{
    EditorAttributePanelState::OnResetAccepted();
    ClearInput();
}

} // namespace PVA::GUI
