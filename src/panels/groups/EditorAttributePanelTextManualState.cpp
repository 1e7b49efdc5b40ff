#include "panels/groups/EditorAttributePanelTextManualState.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"

namespace PVA::GUI {

std::optional<GroupItemsEditor::Mode> EditorAttributePanelTextManualState::ListMode() const
{
    const auto property = Data().Attribute ? Data().Attribute->GetProperty() : nullptr;
    const bool group = property && property->GetPropertyType() == Core::Models::PropertyType::Group;
    const bool radio = Data().Control && Data().Control->GetControlType() == Core::Models::ControlType::RadioButtonGroup;
    if (group && radio) {
        return GroupItemsEditor::Mode::RadioCaptions;
    }
    return std::nullopt;
}

} // namespace PVA::GUI
