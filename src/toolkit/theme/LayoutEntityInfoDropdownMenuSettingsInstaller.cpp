/*
 * Fills the dropdown's records from a settings file in the constructor, then binds them into the
 * container and builds the accessor that reads them. The accessor works on the installer's own
 * members, so the installer has to stay alive for as long as the accessor is in use.
 */
#include "toolkit/theme/LayoutEntityInfoDropdownMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

LayoutEntityInfoDropdownMenuSettingsInstaller::LayoutEntityInfoDropdownMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Defaulted here and not in the header, because deleting uiSettings_ needs the complete accessor
// type, which the header only forward-declares.
LayoutEntityInfoDropdownMenuSettingsInstaller::~LayoutEntityInfoDropdownMenuSettingsInstaller() = default;

void LayoutEntityInfoDropdownMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DropdownPanelSetting>().FromInstance(DropdownPanelSettings);
    container.Bind<DropdownMenuItemSettings>().FromInstance(DropdownMenuItemsSettings);
    container.Bind<DropdownMenuWidgetInfoItems>().FromInstance(DropdownWidgetViewItemsSettings);
    container.Bind<DropdownMenuControlInfoItems>().FromInstance(DropdownControlItemsSettings);
    container.Bind<DropdownMenuAppInfoItems>().FromInstance(DropdownAppInfoItemsSettings);
    // The accessor stores references, so it has to be given the members themselves and not
    // temporaries.
    uiSettings_ = std::make_unique<LayoutEntityInfoDropdownMenuUiSettings>(DropdownPanelSettings, DropdownMenuItemsSettings, DropdownWidgetViewItemsSettings, DropdownAppInfoItemsSettings, DropdownControlItemsSettings);
}

} // namespace PVA::GUI
