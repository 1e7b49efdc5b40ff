/*
 * Loads the drawer's records at construction, then binds them and builds the accessor that refers
 * to them.
 */
#include "toolkit/theme/NavigationDrawerSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/NavigationDrawerUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

NavigationDrawerSettingsInstaller::NavigationDrawerSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Needs the complete NavigationDrawerUiSettings, which this file includes and the header only
// declares.
NavigationDrawerSettingsInstaller::~NavigationDrawerSettingsInstaller() = default;

void NavigationDrawerSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<ViewSettings>().FromInstance(View);
    container.Bind<EditorSettings>().FromInstance(Editor);
    // Takes the members by reference, so they have to outlive the accessor.
    uiSettings_ = std::make_unique<NavigationDrawerUiSettings>(View, Editor);
}

} // namespace PVA::GUI
