/*
 * Rents the palette panel on entry, marks the attribute's current colour and writes each colour
 * the user selects to the attribute; on exit the panel goes back and the pointer is cleared.
 */
#include "panels/colors/EditorAttributePanelColorPaletteState.h"

#include "model/contracts/IAttribute.h"
#include "model/values/AttributeValue.h"
#include "panels/colors/ColorPaletteView.h"

namespace PVA::GUI {

void EditorAttributePanelColorPaletteState::OnStateEnter(const std::any&)
{
    rentedPanel_ = Rent<Views::ColorPaletteView>(panelType_);
    if (rentedPanel_ == nullptr) {
        return;
    }
    rentedPanel_->EnablePanel();
    const auto& value = Data().Attribute ? Data().Attribute->GetValue() : nullptr;
    if (const auto color = value ? value->Value.As<engine::Color>() : std::nullopt) {
        rentedPanel_->SelectColor(*color);
    }
    // Subscribed after SelectColor, so this handler does not hear the preselection.
    rentedPanel_->SubscribeToColorSelected([this](engine::Color color) { ChangeAttributeValue(Core::Models::DynamicValue(color)); });
}

void EditorAttributePanelColorPaletteState::OnStateExit()
{
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

} // namespace PVA::GUI
