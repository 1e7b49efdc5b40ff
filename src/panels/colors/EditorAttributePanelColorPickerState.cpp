/*
 * Opens the colour picker on the attribute's colour and writes every picked colour back, passing
 * on whether it continues a touch. The order on entry matters: rent, enable with the start colour,
 * then subscribe.
 */
#include "panels/colors/EditorAttributePanelColorPickerState.h"

#include "model/contracts/IAttribute.h"
#include "model/values/AttributeValue.h"
#include "panels/colors/ColorPickerView.h"
#include "runtime/clipboard/IClipboardTextService.h"

namespace PVA::GUI {

void EditorAttributePanelColorPickerState::OnStateEnter(const std::any&)
{
    rentedPanel_ = Rent<ColorPickerView>(AttributeEditorPanelType::ColorPicker);
    if (rentedPanel_ == nullptr) {
        return;
    }
    const auto& value = Data().Attribute ? Data().Attribute->GetValue() : nullptr;
    // White stands in when there is no attribute, no value or a value that is not a colour.
    const auto color = value ? value->Value.As<engine::Color>().value_or(engine::Color::White()) : engine::Color::White();
    const auto* texts = Services().ClipboardTexts;
    // Without a clipboard service the picker gets an empty list of texts.
    rentedPanel_->EnablePanel(color, texts != nullptr ? texts->GetClipboardTextsDistinct() : ColorPickerView::ClipboardTexts{});
    // Only now: setting the start colour writes nothing.
    rentedPanel_->SubscribeToColorSelected(
        [this](engine::Color picked, bool continuesTouch) { ChangeAttributeValue(Core::Models::DynamicValue(picked), nullptr, continuesTouch); });
}

void EditorAttributePanelColorPickerState::OnStateExit()
{
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

} // namespace PVA::GUI
