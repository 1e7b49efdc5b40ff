/*
 * Rents the alignment panel on enter, shows the attribute's value in it and writes each tap back
 * to the attribute until exit returns the panel.
 */
#include "panels/alignment/EditorAttributePanelAlignmentState.h"

#include "model/contracts/IAttribute.h"
#include "model/values/AttributeValue.h"
#include "panels/alignment/AlignmentEditorPanelView.h"

namespace PVA::GUI {

std::string EditorAttributePanelAlignmentState::Value() const
{
    const auto& value = Data().Attribute ? Data().Attribute->GetValue() : nullptr;
    // A missing attribute or value becomes an empty text, which Normalized reads as "UpperLeft".
    return AlignmentEditorPanelView::Normalized(value ? value->Value.ToString() : std::string());
}

void EditorAttributePanelAlignmentState::OnStateEnter(const std::any&)
{
    rentedPanel_ = Rent<AlignmentEditorPanelView>(AttributeEditorPanelType::TextAlignment);
    // With no panel to rent, the state stays active without one.
    if (rentedPanel_ == nullptr) {
        return;
    }
    rentedPanel_->EnablePanel(Value());
    rentedPanel_->SubscribeToAlignmentChange([this](const std::string& alignment) { ChangeAttributeValue(Core::Models::DynamicValue(alignment)); });
}

void EditorAttributePanelAlignmentState::OnStateExit()
{
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

void EditorAttributePanelAlignmentState::OnResetAccepted()
{
    // The base goes first, so that Value() reads the attribute after the reset.
    EditorAttributePanelState::OnResetAccepted();
    if (rentedPanel_ != nullptr) {
        rentedPanel_->SetAlignment(Value());
    }
}

} // namespace PVA::GUI
