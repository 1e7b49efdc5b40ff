/*
 * Closes the navigation drawer before it sets the action bar's state. Either pointer may be null
 * and its step is then skipped, so a missing drawer does not stop the bar change.
 */
#include "shell/dropdowns/DropdownSheetBars.h"

#include "shell/ActionBarStateData.h"
#include "shell/INavigationDrawer.h"
#include "shell/states/ActionBarStateController.h"

namespace PVA::GUI {

void DropdownSheetBars::Show(ActionBarStateType bar, const std::optional<std::string>& title) const
{
    if (Drawer) {
        Drawer->CloseDrawer();
    }
    if (!ActionBar) {
        return;
    }
    if (title) {
        ActionBarStateData data;
        data.CustomText = *title;
        ActionBar->SetState(bar, data);
    } else {
        ActionBar->SetState(bar);
    }
}

} // namespace PVA::GUI
