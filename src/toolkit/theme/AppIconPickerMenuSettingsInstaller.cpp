#include "toolkit/theme/AppIconPickerMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

AppIconPickerMenuSettingsInstaller::AppIconPickerMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

void AppIconPickerMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<IconsPanelSettings>().FromInstance(IconsPanel);
    container.Bind<IconViewSettings>().FromInstance(IconView);
}

} // namespace PVA::GUI
