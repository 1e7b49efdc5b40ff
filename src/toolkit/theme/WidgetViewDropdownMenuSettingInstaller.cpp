#include "toolkit/theme/WidgetViewDropdownMenuSettingInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

WidgetViewDropdownMenuSettingInstaller::WidgetViewDropdownMenuSettingInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

void WidgetViewDropdownMenuSettingInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DropdownPanelSetting>().FromInstance(DropdownPanelSettings);
    container.Bind<DropdownMenuItems>().FromInstance(DropdownItemsSettings);
}

} // namespace PVA::GUI
