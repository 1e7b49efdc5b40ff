/*
 * Opens the item list for the control being edited and closes it again. On entry the control's
 * type picks a mode, a panel is rented, and a GroupItemsEditor built for the control is handed to
 * it. On exit the panel goes back and the manual text field is closed, whichever of the two was in
 * use.
 */
#include "panels/groups/EditorAttributePanelEditItemsState.h"

#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/controls/kinds/ToggleBarModel.h"
#include "panels/groups/RadioButtonGroupPanelView.h"
#include "panels/overlay/TextAttributeManualEditView.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI {

std::optional<GroupItemsEditor::Mode> EditorAttributePanelEditItemsState::ListMode() const
{
    if (!Data().Control) {
        return std::nullopt;
    }
    switch (Data().Control->GetControlType()) {
    case Core::Models::ControlType::ToggleBar: return GroupItemsEditor::Mode::ToggleBar;
    case Core::Models::ControlType::RadioButtonGroup: return GroupItemsEditor::Mode::RadioValues;
    default: return std::nullopt;
    }
}

void EditorAttributePanelEditItemsState::OnStateEnter(const std::any&)
{
    // A virtual call: a derived state can choose another mode and reuse the rest of this entry.
    // The check comes before Rent, so a control without a list leaves no panel to give back.
    const auto mode = ListMode();
    if (!mode) {
        MerrowinLab::Utils::AppLogger::PrintWarning("Has no type to edit");
        return;
    }
    rentedPanel_ = Rent<RadioButtonGroupPanelView>(AttributeEditorPanelType::RadioButtonGroup);
    if (!rentedPanel_) {
        return;
    }
    std::shared_ptr<GroupItemsEditor> editor;
    if (*mode == GroupItemsEditor::Mode::ToggleBar) {
        // The mode comes from the control's type value, the editor needs the concrete class; if
        // the cast fails, editor stays null.
        if (auto bar = std::dynamic_pointer_cast<Core::Models::ToggleBarModel>(Data().Control)) {
            editor = std::make_shared<GroupItemsEditor>(std::move(bar));
        }
    } else if (auto group = std::dynamic_pointer_cast<Core::Models::RadioButtonGroupModel>(Data().Control)) {
        const auto* settings = PanelsUiSettings::Instance();
        const int min = settings ? settings->GetRadioButtonGroupEditorPanelMinItemsCount() : 1;
        // Without settings both limits are 1, so the list is filled up to one row and takes no
        // more.
        const int max = settings ? settings->GetRadioButtonGroupEditorPanelMaxItemsCount() : min;
        // The editor counts rows from 0 and the names count from 1: row 0 asks the settings for
        // name 1, or shows "1" without them.
        editor = std::make_shared<GroupItemsEditor>(std::move(group), *mode, min, max, [settings](int index) {
            return settings ? settings->GetRadioButtonGroupEditorPanelItemNameDefaultText(index + 1) : std::to_string(index + 1);
        });
    }
    // With no editor the rented panel is not enabled, but it is still held and goes back on exit.
    if (editor) {
        rentedPanel_->EnablePanel(std::move(editor));
    }
}

TextAttributeManualEditView* EditorAttributePanelEditItemsState::ManualTextField() const
{
    return Services().ManualTextField ? Services().ManualTextField() : nullptr;
}

void EditorAttributePanelEditItemsState::OnStateExit()
{
    if (rentedPanel_) {
        ReturnPanel(rentedPanel_);
        // Cleared so that Panel() gives null after the exit and a second exit returns nothing
        // twice.
        rentedPanel_ = nullptr;
    }
    if (auto* field = ManualTextField()) {
        field->DisablePanel();
    }
}

} // namespace PVA::GUI
