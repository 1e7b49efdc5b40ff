/*
 * Loads the selection record from JSON, then binds it and builds the accessor that refers to it.
 */
#include "toolkit/theme/ControlSelectionSettingInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ControlSelectionUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

ControlSelectionSettingInstaller::ControlSelectionSettingInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// The unique_ptr deletes the accessor here, where its definition is visible.
ControlSelectionSettingInstaller::~ControlSelectionSettingInstaller() = default;

void ControlSelectionSettingInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<ControlSelectionSetting>().FromInstance(Settings);
    // Settings was already filled by the constructor, so the accessor can be read at once.
    uiSettings_ = std::make_unique<ControlSelectionUiSettings>(Settings);
}

} // namespace PVA::GUI
