/*
 * Reads one JSON settings file into five plain records and hands them to the container. The
 * constructor opens the file and passes each top-level section to its own reader function, which
 * fills a record member by member through PVA_READ or a dedicated helper. A reported failure ends
 * construction, so InstallBindings works on records that were read to the end. Since the macro
 * turns a field's name into its JSON key, those field names are part of the file format.
 */
#include "app/settings/AppSettingsInstaller.h"

#include "engine/container/Container.h"
#include "foundation/settings/SettingsReader.h"
#include "model/values/ValueSettings.h"

#include <array>
#include <string_view>
#include <utility>

// Each field is read from the JSON member of the same name.
#define PVA_READ(field, kind) out.field = in.Field(#field).kind()

namespace PVA::Installers {
namespace {

NetworkCore::NetworkConnectionType ReadConnectionType(const SettingsReader& in)
{
    using NetworkCore::NetworkConnectionType;
    // Matching is by exact text, so "wifi" does not stand for "WiFi". A new connection type needs
    // an entry here before the file can name it.
    static constexpr std::array<std::pair<std::string_view, NetworkConnectionType>, 4> Names{{
        {"Default", NetworkConnectionType::Default},
        {"WiFi", NetworkConnectionType::WiFi},
        {"Bluetooth", NetworkConnectionType::Bluetooth},
        {"Internet", NetworkConnectionType::Internet},
    }};
    const std::string name = in.Text();
    for (const auto& [text, value] : Names) {
        if (text == name) {
            return value;
        }
    }
    // Fail does not return: it raises the load error, so no value is needed after it.
    in.Fail("has the unknown value \"" + name + "\"");
}

// Replaces the defaults of AppInstallerSettings, such as a PictureBudgetMegabytes of 256, with the
// values from the file. A member added to the struct also needs a line here, or it keeps its
// default whatever the file says.
AppInstallerSettings ReadApp(const SettingsReader& in)
{
    AppInstallerSettings out;
    PVA_READ(MainCanvasTemplate, Text);
    // Sizes are parsed by ReadGSize, a free function, while the macro calls a method of the
    // reader, so the key is written out. Renaming such a field leaves its key unchanged, unlike on
    // the macro lines.
    out.screenSize = Core::Models::ReadGSize(in.Field("screenSize"));
    out.minWidgetInnerSize = Core::Models::ReadGSize(in.Field("minWidgetInnerSize"));
    out.maxWidgetInnerSize = Core::Models::ReadGSize(in.Field("maxWidgetInnerSize"));
    out.defaultWidgetInnerSize = Core::Models::ReadGSize(in.Field("defaultWidgetInnerSize"));
    out.defaultPanelInnerSize = Core::Models::ReadGSize(in.Field("defaultPanelInnerSize"));
    out.defaultPanelOuterSize = Core::Models::ReadGSize(in.Field("defaultPanelOuterSize"));
    out.minPanelOuterSize = Core::Models::ReadGSize(in.Field("minPanelOuterSize"));
    PVA_READ(defaultMainPanelCellSizeInMm, Float);
    PVA_READ(minControlSize, Float);
    PVA_READ(defaultGridCellSizeInMm, Float);
    out.minControlSizeRatio = Core::Models::ReadGSize(in.Field("minControlSizeRatio"));
    PVA_READ(XmlConfigsPath, Text);
    PVA_READ(XmlConnectionWidgetFileName, Text);
    PVA_READ(XmlControlPresetsFileName, Text);
    PVA_READ(XmlBarGraphControlPresetsFileName, Text);
    PVA_READ(PinnedLayoutUid, Text);
    PVA_READ(FakeActionBarHeight, Int);
    PVA_READ(InAppNotifications, Bool);
    PVA_READ(MacrotypeFilePath, Text);
    PVA_READ(HintFilePath, Text);
    PVA_READ(ListableHintFilePath, Text);
    PVA_READ(PresetEditorMainPanelColor, Color);
    PVA_READ(PvwConnectionSearchTimeout, Float);
    PVA_READ(RelayServerAddress, Text);
    PVA_READ(RelayServerPort, Int);
    PVA_READ(UserPinnedWidgetCreationLimit, Int);
    PVA_READ(InvalidTextureDefault, Text);
    PVA_READ(PictureBudgetMegabytes, Int);
    return out;
}

NetworkInstallerSettings ReadNetwork(const SettingsReader& in)
{
    NetworkInstallerSettings out;
    PVA_READ(NetworkFactoryTemplate, Text);
    PVA_READ(LayoutFilePrefix, Text);
    // The connection type is stored as a name, not a number, so reordering the enum does not
    // change what the file means.
    out.LastNetworkType = ReadConnectionType(in.Field("LastNetworkType"));
    PVA_READ(PvwTimeoutSeconds, Int);
    PVA_READ(TimeoutForReconnect, Float);
    PVA_READ(TimeoutForReconnectError, Float);
    PVA_READ(PingTimeout, Float);
    PVA_READ(BluetoothPingTimeout, Float);
    PVA_READ(LocalPvwIp, Text);
    PVA_READ(ProductWebApiHost, Text);
    PVA_READ(MaxInflatedJsonMegabytes, Int);
    PVA_READ(DependencyWaitTimeout, Float);
    PVA_READ(StorageRequestTimeout, Float);
    return out;
}

// The values are template names kept as text; no template is looked up at this stage.
ControllersInstallerSettings ReadControllers(const SettingsReader& in)
{
    ControllersInstallerSettings out;
    PVA_READ(PVATemplate, Text);
    PVA_READ(EditorTemplate, Text);
    PVA_READ(GUITemplate, Text);
    PVA_READ(LogViewerTemplate, Text);
    PVA_READ(TouchManagerTemplate, Text);
    return out;
}

FactoriesInstallerSettings ReadFactories(const SettingsReader& in)
{
    FactoriesInstallerSettings out;
    PVA_READ(LayoutTemplate, Text);
    PVA_READ(WidgetTemplate, Text);
    PVA_READ(ButtonTemplate, Text);
    PVA_READ(PanelTemplate, Text);
    PVA_READ(MainPanelTemplate, Text);
    PVA_READ(TextTemplate, Text);
    PVA_READ(CheckboxTemplate, Text);
    PVA_READ(SwitchTemplate, Text);
    PVA_READ(ProgressBarTemplate, Text);
    PVA_READ(SliderTemplate, Text);
    PVA_READ(InputFieldTemplate, Text);
    PVA_READ(RadioButtonGroupTemplate, Text);
    // The key is ObsoleteToggle, without the Template ending of the fields around it.
    PVA_READ(ObsoleteToggle, Text);
    PVA_READ(ToggleSwitchTemplate, Text);
    PVA_READ(KeyboardInputEmulatorTemplate, Text);
    PVA_READ(TouchpadInputEmulatorTemplate, Text);
    PVA_READ(TabsTemplate, Text);
    PVA_READ(TabTemplate, Text);
    PVA_READ(ToggleBarTemplate, Text);
    PVA_READ(StepperTemplate, Text);
    PVA_READ(LineTemplate, Text);
    return out;
}

ServicesInstallerSettings ReadServices(const SettingsReader& in)
{
    ServicesInstallerSettings out;
    PVA_READ(ScreenSleepTimeout, Int);
    PVA_READ(ScreenFadeTimeoutFast, Float);
    PVA_READ(ScreenFadeTimeoutSlow, Float);
    PVA_READ(DefaultScreenBrightness, Float);
    PVA_READ(ScreenFadeValueFast, Float);
    PVA_READ(ScreenFadeValueSlow, Float);
    // The spelling Sreen is also the JSON key, so renaming the field means renaming the key in the
    // file too.
    PVA_READ(SreenSleepDependOnInput, Bool);
    PVA_READ(SreenSleepDependOnNetwork, Bool);
    PVA_READ(GuiPreloaderTemplate, Text);
    PVA_READ(GuiLocalPreloaderTemplate, Text);
    PVA_READ(PVWPreloaderTemplate, Text);
    PVA_READ(ControlPreloaderTemplate, Text);
    PVA_READ(EditorPreloaderTemplate, Text);
    PVA_READ(GridCellObjectBaseTemplate, Text);
    PVA_READ(GridBackgroundObjectBaseTemplate, Text);
    PVA_READ(SliderTooltipTemplateHorizontal, Text);
    PVA_READ(SliderTooltipTemplateVertical, Text);
    PVA_READ(SliderTooltipTemplateVerticalRight, Text);
    PVA_READ(DynamicParentSuffix, Text);
    PVA_READ(DynamicTargetSuffix, Text);
    PVA_READ(DynamicChildSuffix, Text);
    PVA_READ(DynamicRawDataQueueLimit, Int);
    return out;
}

} // namespace

AppSettingsInstaller::AppSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    const SettingsReader root = SettingsReader::Open(settingsFolder / FileName);
    // Sections are read in turn, so with several bad fields the error names the first one met.
    AppSettings = ReadApp(root.Field("AppSettings"));
    NetworkSettings = ReadNetwork(root.Field("NetworkSettings"));
    ControllersSettings = ReadControllers(root.Field("ControllersSettings"));
    FactoriesSettings = ReadFactories(root.Field("FactoriesSettings"));
    ServicesSettings = ReadServices(root.Field("ServicesSettings"));
}

void AppSettingsInstaller::InstallBindings(engine::Container& container)
{
    // Each record is bound under its own struct type, so a consumer can ask for just the group it
    // needs.
    container.Bind<AppInstallerSettings>().FromInstance(AppSettings);
    container.Bind<NetworkInstallerSettings>().FromInstance(NetworkSettings);
    container.Bind<ControllersInstallerSettings>().FromInstance(ControllersSettings);
    container.Bind<FactoriesInstallerSettings>().FromInstance(FactoriesSettings);
    container.Bind<ServicesInstallerSettings>().FromInstance(ServicesSettings);
}

} // namespace PVA::Installers

#undef PVA_READ
