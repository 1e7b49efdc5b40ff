#pragma once

#include "shell/dropdowns/DropdownMenuSheetState.h"

namespace PVA::GUI {

class IPluginCatalogMenuStateController;

// The plugin catalog sheet, opened at the level its selection stands at: a parameter's plugin's
// parameters, a plugin's list, or the categories. Without a selection nothing shows.
class DropdownMenuPluginCatalogState final : public DropdownMenuSheetState {
public:
    DropdownMenuPluginCatalogState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, IPluginCatalogMenuStateController& catalog)
        : DropdownMenuSheetState(DropdownMenuStateType::PluginCatalog, view, dropdowns, false), catalog_(catalog)
    {
    }

    // A reload re-enters with the arguments the catalog's open level keeps.
    std::any ReloadArgs() const override;

private:
    bool Fill(const std::any& args) override;

    IPluginCatalogMenuStateController& catalog_;
};

} // namespace PVA::GUI
