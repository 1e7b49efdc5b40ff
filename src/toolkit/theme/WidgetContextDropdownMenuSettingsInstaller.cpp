#include "toolkit/theme/WidgetContextDropdownMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

WidgetContextDropdownMenuSettingsInstaller::WidgetContextDropdownMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

void WidgetContextDropdownMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DropdownMenuSetting>().FromInstance(DropdownSettings);
    container.Bind<DropdownMenuItems>().FromInstance(DropdownItemsSettings);
}

} // namespace PVA::GUI
