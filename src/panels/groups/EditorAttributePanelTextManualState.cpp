/*
 * Chooses between two ways to edit text by hand. A Group property goes through the base class's
 * item list, with ListMode narrowing it to radio captions; other attributes open the one-line
 * field, whose submitted text comes back to OnTextSubmitted.
 */
#include "panels/groups/EditorAttributePanelTextManualState.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/values/AttributeValue.h"
#include "panels/overlay/TextAttributeManualEditView.h"

#include <algorithm>

namespace PVA::GUI {

bool EditorAttributePanelTextManualState::EditsGroup() const
{
    const auto property = Data().Attribute ? Data().Attribute->GetProperty() : nullptr;
    return property && property->GetPropertyType() == Core::Models::PropertyType::Group;
}

// A Group property on a control that is not a radio group gives no mode, so the base entry logs
// its warning and rents no panel.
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
    // An attribute without a value opens the field empty. The callback holds this state by
    // pointer; the base exit disables the field.
    field->EnablePanel(value ? value->Value.ToString() : std::string(), [this](const std::string& text) { OnTextSubmitted(text); });
}

void EditorAttributePanelTextManualState::OnTextSubmitted(const std::string& text)
{
    // A text every target already holds changes nothing: no empty step on the undo history.
    const auto targets = TargetsOf(Data().Attribute);
    // all_of is true for an empty range, so without the empty check a submit with no targets would
    // count as unchanged and skip ChangeAttributeValue.
    const bool unchanged = !targets.empty() && std::all_of(targets.begin(), targets.end(), [&text](const auto& target) {
        const auto value = target->GetValue();
        // A target with no value counts as different, even from an empty text.
        return value && value->Value.ToString() == text;
    });
    if (!unchanged) {
        ChangeAttributeValue(Core::Models::DynamicValue(text));
    }
}

} // namespace PVA::GUI
