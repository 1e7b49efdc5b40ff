/*
 * Loads the slider's record from JSON, then binds it and creates the accessor over it.
 */
#include "toolkit/theme/ControlSliderSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ControlSliderUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

ControlSliderSettingsInstaller::ControlSliderSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Out of line so that the accessor's type is complete when the unique_ptr deletes it.
ControlSliderSettingsInstaller::~ControlSliderSettingsInstaller() = default;

void ControlSliderSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<ControlSliderSetting>().FromInstance(Settings);
    // Passes the member itself, so the accessor reads the record this installer owns.
    uiSettings_ = std::make_unique<ControlSliderUiSettings>(Settings);
}

} // namespace PVA::GUI
