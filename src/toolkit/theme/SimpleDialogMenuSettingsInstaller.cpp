/*
 * Reads the confirmation dialogs' four records from one JSON file on construction; InstallBindings
 * then binds each under its own type and creates the accessor that refers to all of them.
 */
#include "toolkit/theme/SimpleDialogMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/SimpleDialogMenuUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

SimpleDialogMenuSettingsInstaller::SimpleDialogMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Placed here because destroying the unique_ptr needs the accessor's complete type.
SimpleDialogMenuSettingsInstaller::~SimpleDialogMenuSettingsInstaller() = default;

void SimpleDialogMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<PanelSettings>().FromInstance(Panel);
    container.Bind<LabelSettings>().FromInstance(Labels);
    container.Bind<ButtonSettings>().FromInstance(Buttons);
    container.Bind<std::vector<SimpleDialogTitle>>().FromInstance(SimpleTitleSettings);
    uiSettings_ = std::make_unique<SimpleDialogMenuUiSettings>(Panel, Labels, Buttons, SimpleTitleSettings);
}

} // namespace PVA::GUI
