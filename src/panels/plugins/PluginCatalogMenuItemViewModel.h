#pragma once

#include "model/enums/InteractableComponentStateType.h"
#include "plugins/catalog/INetworkPluginEntity.h"
#include "toolkit/theme/PluginCatalogMenuSettingsInstaller.h"

#include <memory>
#include <string>

namespace PVA::GUI {

// One row of the plugin catalog menu: its entity and whether it can be chosen.
struct PluginCatalogMenuItemViewModel {
    std::shared_ptr<Network::INetworkPluginEntity> Entity;
    InteractableComponentStateType State = InteractableComponentStateType::Enabled;

    std::string Text() const { return Entity ? Entity->GetName() : std::string(); }
    Network::NetworkPluginEntityType Type() const { return Entity ? Entity->GetNetworkPluginEntityType() : Network::NetworkPluginEntityType::None; }
    // The same kind as the theme names it: the two enumerations share their numbers.
    GUI::NetworkPluginEntityType ThemeKind() const { return static_cast<GUI::NetworkPluginEntityType>(Type()); }
};

} // namespace PVA::GUI
