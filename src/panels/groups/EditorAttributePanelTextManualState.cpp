#include "panels/groups/EditorAttributePanelTextManualState.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/values/AttributeValue.h"
#include "panels/overlay/TextAttributeManualEditView.h"

namespace PVA::GUI {

bool EditorAttributePanelTextManualState::EditsGroup() const
{
    const auto property = Data().Attribute ? Data().Attribute->GetProperty() : nullptr;
    return property && property->GetPropertyType() == Core::Models::PropertyType::Group;
}

std::optional<GroupItemsEditor::Mode> EditorAttributePanelTextManualState::ListMode() const
{
    const bool radio = Data().Control && Data().Control->GetControlType() == Core::Models::ControlType::RadioButtonGroup;
    if (EditsGroup() && radio) {
        return GroupItemsEditor::Mode::RadioCaptions;
    }
    return std::nullopt;
}

void EditorAttributePanelTextManualState::OnStateEnter(const std::any& args)
{
    if (EditsGroup()) {
        EditorAttributePanelEditItemsState::OnStateEnter(args);
        return;
    }
    auto* field = ManualTextField();
    if (field == nullptr || !Data().Attribute) {
        return;
    }
    const auto value = Data().Attribute->GetValue();
    field->EnablePanel(value ? value->Value.ToString() : std::string(), [this](const std::string& text) { OnTextSubmitted(text); });
}

void EditorAttributePanelTextManualState::OnTextSubmitted(const std::string& text) { ChangeAttributeValue(Core::Models::DynamicValue(text)); }

} // namespace PVA::GUI
