/*
 * Loads the information dialog's theme record on construction, then binds its three parts and
 * builds the accessor that reads them.
 */
#include "toolkit/theme/InfoDialogMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/InfoDialogMenuUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

InfoDialogMenuSettingsInstaller::InfoDialogMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Kept out of the header, where InfoDialogMenuUiSettings is incomplete and the unique_ptr could
// not delete it.
InfoDialogMenuSettingsInstaller::~InfoDialogMenuSettingsInstaller() = default;

void InfoDialogMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<PanelSettings>().FromInstance(Panel);
    container.Bind<LabelSettings>().FromInstance(Labels);
    container.Bind<ButtonSettings>().FromInstance(Buttons);
    uiSettings_ = std::make_unique<InfoDialogMenuUiSettings>(Panel, Labels, Buttons);
}

} // namespace PVA::GUI
