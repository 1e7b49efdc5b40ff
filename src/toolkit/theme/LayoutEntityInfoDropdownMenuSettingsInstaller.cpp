#include "toolkit/theme/LayoutEntityInfoDropdownMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

LayoutEntityInfoDropdownMenuSettingsInstaller::LayoutEntityInfoDropdownMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

void LayoutEntityInfoDropdownMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DropdownPanelSetting>().FromInstance(DropdownPanelSettings);
    container.Bind<DropdownMenuItemSettings>().FromInstance(DropdownMenuItemsSettings);
    container.Bind<DropdownMenuWidgetInfoItems>().FromInstance(DropdownWidgetViewItemsSettings);
    container.Bind<DropdownMenuControlInfoItems>().FromInstance(DropdownControlItemsSettings);
    container.Bind<DropdownMenuAppInfoItems>().FromInstance(DropdownAppInfoItemsSettings);
}

} // namespace PVA::GUI
