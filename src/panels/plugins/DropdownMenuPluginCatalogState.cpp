/*
 * Opens the plugin catalog when its dropdown layer is entered and, on exit, hides the menu and
 * drops the shared data.
 */
#include "panels/plugins/DropdownMenuPluginCatalogState.h"

#include "panels/plugins/PluginCatalogMenuController.h"
#include "panels/plugins/PluginCatalogMenuStateController.h"
#include "panels/plugins/PluginCatalogMenuView.h"

namespace PVA::GUI {

void DropdownMenuPluginCatalogState::OnStateEnter(const std::any& args)
{
    SetArgs(args);
    // The pointer form of any_cast yields null for another type, so wrong arguments open nothing
    // and throw nothing.
    if (const auto* data = std::any_cast<std::shared_ptr<PluginCatalogSharedData>>(&args)) {
        catalog_.Open(*data);
    }
}

void DropdownMenuPluginCatalogState::OnStateExit()
{
    catalog_.Menu().View().Show(false);
    catalog_.SetSharedData(nullptr);
}

void DropdownMenuPluginCatalogState::StepBack() { catalog_.StepBack(); }

} // namespace PVA::GUI
