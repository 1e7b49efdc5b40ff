#pragma once

#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"
#include "panels/plugins/PluginCatalogSharedData.h"
#include "plugins/catalog/NetworkPluginEntityType.h"

#include <any>
#include <memory>

namespace PVA::GUI {

class ActionBarStateController;
class IDropdownMenuStateController;
class PluginCatalogMenuController;
class PluginCatalogMenuState;

// The plugin catalog menu's levels. The back key steps up one level; at the top it closes the
// catalog. Main thread only.
class PluginCatalogMenuStateController : public Core::Controllers::StateController,
                                         public Core::Controllers::Singleton<PluginCatalogMenuStateController> {
public:
    using Level = Network::NetworkPluginEntityType;

    PluginCatalogMenuStateController(ActionBarStateController* actionBar, PluginCatalogMenuController& menu, IDropdownMenuStateController* dropdowns);

    // Enters the state of the level (PluginCategory, PluginSubCategory, Plugin, PluginParams).
    void SetState(Level level, const std::any& args);
    using StateController::SetState;
    // Opens the catalog at the level the shared data asks for.
    void Open(std::shared_ptr<PluginCatalogSharedData> data);
    void StepBack();
    void ReloadCurrentState();
    PluginCatalogMenuState* CurrentState() const;
    Level CurrentLevel() const { return level_; }
    const std::shared_ptr<PluginCatalogSharedData>& GetSharedData() const;
    void SetSharedData(std::shared_ptr<PluginCatalogSharedData> data);
    const std::any& CachedArgs() const { return cachedArgs_; }
    PluginCatalogMenuController& Menu() const { return menu_; }
    // Closes the dropdown the catalog lives in, then calls the shared data's exit.
    void CloseCatalog();

private:
    ActionBarStateController* actionBar_;
    PluginCatalogMenuController& menu_;
    IDropdownMenuStateController* dropdowns_;
    std::any cachedArgs_;
    Level level_ = Level::None;
};

} // namespace PVA::GUI
