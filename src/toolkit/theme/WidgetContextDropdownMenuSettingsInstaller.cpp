#include "toolkit/theme/WidgetContextDropdownMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/WidgetContextDropdownMenuUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

WidgetContextDropdownMenuSettingsInstaller::WidgetContextDropdownMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

WidgetContextDropdownMenuSettingsInstaller::~WidgetContextDropdownMenuSettingsInstaller() = default;

void WidgetContextDropdownMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DropdownMenuSetting>().FromInstance(DropdownSettings);
    container.Bind<DropdownMenuItems>().FromInstance(DropdownItemsSettings);
    uiSettings_ = std::make_unique<WidgetContextDropdownMenuUiSettings>(DropdownSettings, DropdownItemsSettings);
}

} // namespace PVA::GUI
