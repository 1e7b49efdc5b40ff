#include "toolkit/theme/WidgetPropertiesDropdownMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/WidgetPropertiesDropdownMenuUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

WidgetPropertiesDropdownMenuSettingsInstaller::WidgetPropertiesDropdownMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

WidgetPropertiesDropdownMenuSettingsInstaller::~WidgetPropertiesDropdownMenuSettingsInstaller() = default;

void WidgetPropertiesDropdownMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DropdownPanelSetting>().FromInstance(DropdownPanelSettings);
    container.Bind<DropdownMenuItems>().FromInstance(DropdownItemsSettings);
    container.Bind<PropertyAttributeOptionSettings>().FromInstance(OptionSettings);
    uiSettings_ = std::make_unique<WidgetPropertiesDropdownMenuUiSettings>(DropdownItemsSettings, DropdownPanelSettings, OptionSettings);
}

} // namespace PVA::GUI
