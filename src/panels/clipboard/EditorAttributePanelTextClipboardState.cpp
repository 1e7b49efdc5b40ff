/*
 * Runs the text clipboard picker while this editor state is active and writes a picked text as the
 * attribute value. The panel is rented on entry and given back on exit.
 */
#include "panels/clipboard/EditorAttributePanelTextClipboardState.h"

#include "panels/clipboard/ClipboardTextPickerView.h"
#include "runtime/clipboard/IClipboardTextService.h"

namespace PVA::GUI {

void EditorAttributePanelTextClipboardState::OnStateEnter(const std::any&)
{
    rentedPanel_ = Rent<ClipboardTextPickerView>(AttributeEditorPanelType::ClipboardText);
    if (rentedPanel_ == nullptr) {
        return;
    }
    // Without the text service the picker opens with just its placeholder.
    const auto* texts = Services().ClipboardTexts;
    rentedPanel_->EnablePanel(texts != nullptr ? texts->GetClipboardTextsDistinct() : ClipboardTextPickerView::ClipboardTexts{},
                              [this](const std::string& text) { ChangeAttributeValue(Core::Models::DynamicValue(text)); });
}

void EditorAttributePanelTextClipboardState::OnStateExit()
{
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

} // namespace PVA::GUI
