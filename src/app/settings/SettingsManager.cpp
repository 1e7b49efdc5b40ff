#include "app/settings/SettingsManager.h"

#include "engine/container/Container.h"
#include "app/settings/AppInstallerSettings.h"
#include "shell/GuiInstallerSettings.h"
#include "foundation/settings/InputInstallerSettings.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "foundation/settings/PluginSettingsInstallerSettings.h"
#include "toolkit/ToastrSettingsInstallerSettings.h"

namespace PVA::Core {

// The members are initialised in declaration order, which is the order the records are resolved in.
SettingsManager::SettingsManager(engine::Container& container)
    : appSettings_(container.Resolve<Installers::AppInstallerSettings>()),
      guiSettings_(container.Resolve<Installers::GuiInstallerSettings>()),
      netSettings_(container.Resolve<Installers::NetworkInstallerSettings>()),
      inputSettings_(container.Resolve<Installers::InputInstallerSettings>()),
      toastSettings_(container.Resolve<Installers::ToastrSettingsInstallerSettings>()),
      pluginSettings_(container.Resolve<Installers::PluginSettingsInstallerSettings>())
{
}

} // namespace PVA::Core
