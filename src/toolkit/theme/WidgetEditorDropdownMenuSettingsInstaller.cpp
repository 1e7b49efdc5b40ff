#include "toolkit/theme/WidgetEditorDropdownMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/WidgetEditorDropdownMenuUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

WidgetEditorDropdownMenuSettingsInstaller::WidgetEditorDropdownMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

WidgetEditorDropdownMenuSettingsInstaller::~WidgetEditorDropdownMenuSettingsInstaller() = default;

void WidgetEditorDropdownMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DropdownPanelSetting>().FromInstance(DropdownPanelSettings);
    container.Bind<DropdownMenuItems>().FromInstance(DropdownItemsSettings);
    uiSettings_ = std::make_unique<WidgetEditorDropdownMenuUiSettings>(DropdownPanelSettings, DropdownItemsSettings);
}

} // namespace PVA::GUI
