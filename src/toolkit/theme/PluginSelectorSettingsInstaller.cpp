#include "toolkit/theme/PluginSelectorSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

PluginSelectorSettingsInstaller::PluginSelectorSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

PluginSelectorSettingsInstaller::~PluginSelectorSettingsInstaller() = default;

void PluginSelectorSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<PluginSelectorPanelSettings>().FromInstance(PanelSettings);
    container.Bind<PluginSelectorFieldsSetting>().FromInstance(PanelFieldsSettings);
    uiSettings_ = std::make_unique<PluginSelectorUiSettings>(PanelSettings, PanelFieldsSettings);
}

} // namespace PVA::GUI
