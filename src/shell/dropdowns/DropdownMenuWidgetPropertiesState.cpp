/*
 * Refreshes the properties menu on entry and switches its scroll bar along with the sheet.
 */
#include "shell/dropdowns/DropdownMenuWidgetPropertiesState.h"

#include "engine/scene/SceneObject.h"
#include "shell/dropdowns/IDropdownMenuUi.h"

namespace PVA::GUI {

bool DropdownMenuWidgetPropertiesState::Fill(const std::any& args)
{
    SetArgs(args);
    menu_.UpdateDropdownUi(args);
    return true;
}

void DropdownMenuWidgetPropertiesState::ShowScrollBar(bool on) const
{
    // The handle may yield no object; the call then does nothing.
    if (auto* bar = scrollBar_.Get()) {
        bar->SetActive(on);
    }
}

} // namespace PVA::GUI
