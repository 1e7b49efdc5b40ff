#include "toolkit/theme/WidgetPropertiesDropdownMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

WidgetPropertiesDropdownMenuSettingsInstaller::WidgetPropertiesDropdownMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

void WidgetPropertiesDropdownMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DropdownPanelSetting>().FromInstance(DropdownPanelSettings);
    container.Bind<DropdownMenuItems>().FromInstance(DropdownItemsSettings);
    container.Bind<PropertyAttributeOptionSettings>().FromInstance(OptionSettings);
}

} // namespace PVA::GUI
