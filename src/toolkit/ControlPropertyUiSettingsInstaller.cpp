#include "toolkit/ControlPropertyUiSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/ControlPropertyUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

ControlPropertyUiSettingsInstaller::ControlPropertyUiSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

ControlPropertyUiSettingsInstaller::~ControlPropertyUiSettingsInstaller() = default;

void ControlPropertyUiSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<PropertySettings>().FromInstance(PropertiesSetting);
    container.Bind<AttributeSettings>().FromInstance(AttributesSetting);
    container.Bind<AttributeValueSettings>().FromInstance(AttributeValueSetting);
    // The accessor keeps its own copies: tab building rewrites command values in them.
    uiSettings_ = std::make_unique<ControlPropertyUiSettings>(PropertiesSetting, AttributesSetting, AttributeValueSetting);
}

} // namespace PVA::GUI
