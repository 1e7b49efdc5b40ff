/*
 * Loads the grid and background colours at construction, then binds both and builds the grid
 * accessor over the loaded record.
 */
#include "toolkit/theme/MainGridSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/MainGridUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

MainGridSettingsInstaller::MainGridSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Placed here because destroying uiSettings_ needs the full MainGridUiSettings type.
MainGridSettingsInstaller::~MainGridSettingsInstaller() = default;

void MainGridSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<GridSettings>().FromInstance(Grid);
    container.Bind<BackgroundSettings>().FromInstance(Background);
    // The accessor gets the grid alone; the background is reachable through its binding.
    uiSettings_ = std::make_unique<MainGridUiSettings>(Grid);
}

} // namespace PVA::GUI
