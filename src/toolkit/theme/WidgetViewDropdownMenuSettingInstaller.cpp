#include "toolkit/theme/WidgetViewDropdownMenuSettingInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/WidgetViewDropdownMenuUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

WidgetViewDropdownMenuSettingInstaller::WidgetViewDropdownMenuSettingInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

WidgetViewDropdownMenuSettingInstaller::~WidgetViewDropdownMenuSettingInstaller() = default;

void WidgetViewDropdownMenuSettingInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DropdownPanelSetting>().FromInstance(DropdownPanelSettings);
    container.Bind<DropdownMenuItems>().FromInstance(DropdownItemsSettings);
    uiSettings_ = std::make_unique<WidgetViewDropdownMenuUiSettings>(DropdownPanelSettings, DropdownItemsSettings);
}

} // namespace PVA::GUI
