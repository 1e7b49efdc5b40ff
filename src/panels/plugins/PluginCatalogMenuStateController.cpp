/*
 * Turns a requested catalog level into a new state object and hands it, with its arguments, to the
 * base StateController. Open picks the first level from the shared data; later moves come back
 * through SetState. The last level and its arguments are kept, and ReloadCurrentState passes them
 * through SetState again. The shared data itself lives in the menu controller, and the accessors
 * here forward to it.
 */
#include "panels/plugins/PluginCatalogMenuStateController.h"

#include "panels/plugins/PluginCatalogMenuStates.h"
#include "panels/plugins/PluginCatalogMenuView.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "shell/IDropdownMenuStateController.h"

namespace PVA::GUI {

PluginCatalogMenuStateController::PluginCatalogMenuStateController(ActionBarStateController* actionBar, PluginCatalogMenuController& menu,
                                                                   IDropdownMenuStateController* dropdowns)
    : actionBar_(actionBar), menu_(menu), dropdowns_(dropdowns)
{
}

void PluginCatalogMenuStateController::SetState(Level level, const std::any& args)
{
    std::unique_ptr<PluginCatalogMenuState> state;
    switch (level) {
    case Level::PluginCategory: state = std::make_unique<PluginCatalogMenuCategoryState>(actionBar_, menu_, *this); break;
    case Level::PluginSubCategory: state = std::make_unique<PluginCatalogMenuSubCategoryState>(actionBar_, menu_, *this); break;
    case Level::Plugin: state = std::make_unique<PluginCatalogMenuPluginsState>(actionBar_, menu_, *this); break;
    case Level::PluginParams: state = std::make_unique<PluginCatalogMenuParametersState>(actionBar_, menu_, *this); break;
    // Any other kind, such as None, leaves the current state, level and arguments as they were.
    default: return;
    }
    // Recorded before the base call, so CurrentLevel already names the new level while its state
    // is being entered.
    cachedArgs_ = args;
    level_ = level;
    StateController::SetState(std::move(state), args);
}

void PluginCatalogMenuStateController::Open(std::shared_ptr<PluginCatalogSharedData> data)
{
    if (!data) {
        return;
    }
    menu_.View().Show(true);
    // EnterEntityLevel takes its arguments as shared data only while the menu holds none, so data
    // from an earlier opening has to go first.
    menu_.SetSharedData(nullptr);
    if (data->Plugin && data->Selector == PluginCatalogSelectorMode::Plugin) {
        SetState(Level::Plugin, std::any(data));
    } else if (data->Plugin && data->Selector == PluginCatalogSelectorMode::PluginParam) {
        SetState(Level::PluginParams, std::any(data));
    } else {
        // Without a plugin the catalog starts at the top categories, whatever the selector says.
        SetState(Level::PluginCategory, std::any(data));
    }
}

void PluginCatalogMenuStateController::StepBack()
{
    if (auto* state = CurrentState()) {
        // The callback lets the menu's history name the level and arguments to return to.
        state->StepBack([this](Level level, const std::any& args) { SetState(level, args); });
    }
}

void PluginCatalogMenuStateController::ReloadCurrentState()
{
    if (CurrentState()) {
        // A copy, so that the reference given to SetState does not alias the member it assigns.
        const auto args = cachedArgs_;
        SetState(level_, args);
    }
}

PluginCatalogMenuState* PluginCatalogMenuStateController::CurrentState() const
{
    return dynamic_cast<PluginCatalogMenuState*>(StateController::CurrentState());
}

const std::shared_ptr<PluginCatalogSharedData>& PluginCatalogMenuStateController::GetSharedData() const { return menu_.SharedData(); }

void PluginCatalogMenuStateController::SetSharedData(std::shared_ptr<PluginCatalogSharedData> data) { menu_.SetSharedData(std::move(data)); }

void PluginCatalogMenuStateController::CloseCatalog()
{
    // Kept: closing the dropdown clears the shared data.
    const auto data = menu_.SharedData();
    if (dropdowns_) {
        dropdowns_->SetState(DropdownMenuStateType::Default);
    }
    if (data && data->OnPluginCatalogExit) {
        data->OnPluginCatalogExit();
    }
}

} // namespace PVA::GUI
