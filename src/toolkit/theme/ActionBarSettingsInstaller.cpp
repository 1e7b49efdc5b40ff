/*
 * Loads the action bar's records on construction; InstallBindings then binds them and builds the
 * ActionBarUiSettings from the same two records.
 */
#include "toolkit/theme/ActionBarSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

ActionBarSettingsInstaller::ActionBarSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Defined here because destroying uiSettings_ needs the complete ActionBarUiSettings, which the
// header only declares.
ActionBarSettingsInstaller::~ActionBarSettingsInstaller() = default;

void ActionBarSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<BarSettings>().FromInstance(Bar);
    container.Bind<BarComponentsSettings>().FromInstance(Components);
    uiSettings_ = std::make_unique<ActionBarUiSettings>(Bar, Components);
}

} // namespace PVA::GUI
