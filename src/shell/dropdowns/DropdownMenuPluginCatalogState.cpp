/*
 * Chooses the level the plugin catalog opens at from the shared data passed on entry and hands
 * both to the catalog controller.
 */
#include "shell/dropdowns/DropdownMenuPluginCatalogState.h"

#include "shell/dropdowns/IPluginCatalogMenuStateController.h"

namespace PVA::GUI {

std::any DropdownMenuPluginCatalogState::ReloadArgs() const { return catalog_.CachedArgs(); }

bool DropdownMenuPluginCatalogState::Fill(const std::any& args)
{
    SetArgs(args);
    const auto* data = std::any_cast<PluginCatalogSharedData>(&args);
    if (!data) {
        return false;
    }
    // Needs Plugin as well as the selector: PluginParam with no Plugin still opens Categories.
    auto level = PluginCatalogLevel::Categories;
    if (data->Plugin && data->Selector == PluginCatalogSelectorMode::Plugin) {
        level = PluginCatalogLevel::Plugins;
    } else if (data->Plugin && data->Selector == PluginCatalogSelectorMode::PluginParam) {
        level = PluginCatalogLevel::Parameters;
    }
    catalog_.SetState(level, *data);
    return true;
}

} // namespace PVA::GUI
