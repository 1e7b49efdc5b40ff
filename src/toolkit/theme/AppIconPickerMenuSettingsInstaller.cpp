/*
 * Fills the icon picker's two records from JSON, then binds both and hands them to a new accessor.
 */
#include "toolkit/theme/AppIconPickerMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/AppIconPickerMenuUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

AppIconPickerMenuSettingsInstaller::AppIconPickerMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Kept out of the header, where the accessor is only forward declared and the unique_ptr could not
// delete it.
AppIconPickerMenuSettingsInstaller::~AppIconPickerMenuSettingsInstaller() = default;

void AppIconPickerMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<IconsPanelSettings>().FromInstance(IconsPanel);
    container.Bind<IconViewSettings>().FromInstance(IconView);
    uiSettings_ = std::make_unique<AppIconPickerMenuUiSettings>(IconsPanel, IconView);
}

} // namespace PVA::GUI
