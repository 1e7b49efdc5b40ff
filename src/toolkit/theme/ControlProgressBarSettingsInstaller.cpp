/*
 * Reads the progress bar's track record from JSON, then publishes it through the container and a
 * new accessor.
 */
#include "toolkit/theme/ControlProgressBarSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ControlProgressBarUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

ControlProgressBarSettingsInstaller::ControlProgressBarSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Needs the accessor's full type, which this file includes and the header does not.
ControlProgressBarSettingsInstaller::~ControlProgressBarSettingsInstaller() = default;

void ControlProgressBarSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<ControlSliderSetting>().FromInstance(Settings);
    // Stores a reference to Settings, so this installer must outlive the accessor's use.
    uiSettings_ = std::make_unique<ControlProgressBarUiSettings>(Settings);
}

} // namespace PVA::GUI
