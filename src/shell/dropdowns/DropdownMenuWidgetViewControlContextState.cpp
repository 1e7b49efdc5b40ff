#include "shell/dropdowns/DropdownMenuWidgetViewControlContextState.h"

#include "model/controls/ControlModel.h"
#include "shell/dropdowns/IWidgetContextMenuController.h"

namespace PVA::GUI {

bool DropdownMenuWidgetViewControlContextState::BuildMenu(const std::any& args)
{
    const auto* control = std::any_cast<std::shared_ptr<Core::Models::ControlModel>>(&args);
    if (!control || !*control) {
        return false;
    }
    menu_.UpdateViewContextDropdownMenu(*control);
    return true;
}

} // namespace PVA::GUI
