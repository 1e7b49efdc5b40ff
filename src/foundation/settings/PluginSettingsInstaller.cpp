#include "foundation/settings/PluginSettingsInstaller.h"

#include "engine/container/Container.h"
#include "foundation/settings/SettingsReader.h"

#define PVA_READ(field, kind) out.field = in.Field(#field).kind()

namespace PVA::Installers {
namespace {

PluginSettingsInstallerSettings ReadPlugins(const SettingsReader& in)
{
    PluginSettingsInstallerSettings out;
    PVA_READ(HotkeyPluginUid, Text);
    PVA_READ(HotkeyPluginParamUid, Text);
    PVA_READ(KeystrokePluginUid, Text);
    PVA_READ(KeystrokePluginParamUid, Text);
    PVA_READ(MacrosPluginUid, Text);
    PVA_READ(ApplicationOpenPluginUid, Text);
    PVA_READ(ApplicationOpenPluginParamUid, Text);
    PVA_READ(UrlOpenPluginUid, Text);
    PVA_READ(UrlOpenPluginParamUid, Text);
    PVA_READ(FolderOpenPluginUid, Text);
    PVA_READ(FolderOpenPluginParamUid, Text);
    PVA_READ(DocumentOpenPluginUid, Text);
    PVA_READ(DocumentOpenPluginParamUid, Text);
    PVA_READ(ContextButtonPluginUid, Text);
    PVA_READ(ContextButtonPluginParamUid, Text);
    PVA_READ(SelectWidgetPluginUid, Text);
    PVA_READ(SelectWidgetPluginParamUid, Text);
    PVA_READ(MinimizeWidgetPluginUid, Text);
    PVA_READ(MinimizeWidgetPluginParamUid, Text);
    return out;
}

} // namespace

PluginSettingsInstaller::PluginSettingsInstaller(const std::filesystem::path& settingsFolder)
    : PluginSettings(ReadPlugins(SettingsReader::Open(settingsFolder / FileName).Field("PluginSettings")))
{
}

void PluginSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<PluginSettingsInstallerSettings>().FromInstance(PluginSettings);
}

} // namespace PVA::Installers

#undef PVA_READ
