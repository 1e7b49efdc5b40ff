#include "panels/images/EditorAttributePanelIconBrowserState.h"

#include "model/contracts/IAttribute.h"
#include "shell/iconpicker/AppIconPickerStateType.h"
#include "shell/iconpicker/ControlAttributeIconPickerModel.h"
#include "shell/states/IconPickerStateController.h"

#include <memory>

namespace PVA::GUI {

void EditorAttributePanelIconBrowserState::OnStateEnter(const std::any&)
{
    auto* picker = IconPickerStateController::Instance();
    if (picker == nullptr || !Data().Attribute) {
        return;
    }
    auto model = std::make_shared<ControlAttributeIconPickerModel>();
    model->SelectedIconName = Data().Attribute->GetValue<std::string>();
    // The picker keeps the model past this state: the pick is looked at only while it lasts.
    auto chosen = std::make_shared<std::string>();
    auto write = WhileAlive([this, chosen] { OnIconSelected(*chosen); });
    model->IconSelectedCallback = [chosen, write = std::move(write)](ControlAttributeIconPickerModel& picked) {
        *chosen = picked.SelectedIconName;
        write();
    };
    model->OnMenuClosed = [] {};
    picker->SetState(AppIconPickerStateType::Icons, std::any(model));
}

void EditorAttributePanelIconBrowserState::OnIconSelected(const std::string& iconName)
{
    // Picking the icon already set writes it again: a step of its own.
    ChangeAttributeValue(Core::Models::DynamicValue(iconName));
}

} // namespace PVA::GUI
