/*
 * Opens the shared icon picker with the row's current icon and, when a pick comes back, writes it
 * to the entry that holds the remembered slot. Nothing happens without a picker.
 */
#include "panels/contextmenu/ContextMenuItemIconSelectSystem.h"

#include "panels/contextmenu/ContextMenuItemsEditor.h"
#include "panels/contextmenu/ContextMenuPanelItemView.h"
#include "shell/iconpicker/ContextMenuIconPickerModel.h"
#include "shell/states/IconPickerStateController.h"

namespace PVA::GUI {

void ContextMenuItemIconSelectSystem::OnItemIconSelectClick(ContextMenuPanelItemView& row)
{
    auto* picker = IconPickerStateController::Instance();
    if (!picker) {
        return;
    }
    _lastSelectedItem = row.Model().Uid();
    auto model = std::make_shared<ContextMenuIconPickerModel>();
    model->SelectedIconName = row.Model().IconName();
    // alive_ is the only owner of the flag, so this expires with the system and a late pick never
    // touches `this`.
    std::weak_ptr<bool> alive = alive_;
    model->IconSelectedCallback = [this, alive](ContextMenuIconPickerModel& picked) {
        if (alive.expired()) {
            return;
        }
        const int index = editor_.IndexOfSlot(_lastSelectedItem);
        // The slot may have left the list meanwhile; the pick is then dropped.
        if (index >= 0) {
            editor_.ChangeIcon(index, picked.SelectedIconName);
        }
    };
    picker->SetState(AppIconPickerStateType::Icons, std::any(model));
}

} // namespace PVA::GUI
