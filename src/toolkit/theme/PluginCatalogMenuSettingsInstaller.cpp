#include "toolkit/theme/PluginCatalogMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/PluginCatalogMenuUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

PluginCatalogMenuSettingsInstaller::PluginCatalogMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

PluginCatalogMenuSettingsInstaller::~PluginCatalogMenuSettingsInstaller() = default;

void PluginCatalogMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<MenuPanelSettings>().FromInstance(PanelSettings);
    container.Bind<MenuItemsSettings>().FromInstance(ItemSettings);
    uiSettings_ = std::make_unique<PluginCatalogMenuUiSettings>(PanelSettings, ItemSettings);
}

} // namespace PVA::GUI
