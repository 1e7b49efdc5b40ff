#include "toolkit/theme/PanelsUiSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

PanelsUiSettingsInstaller::EditorAlignmentPanelItemSettings
PanelsUiSettingsInstaller::EditorAlignmentPanelSettings::GetItem(AlignmentEditorItemModel model) const
{
    return ThemeRules::FirstCopy(Items, [model](const auto& item) { return item.Model == model; })
        .value_or(EditorAlignmentPanelItemSettings{});
}

PanelsUiSettingsInstaller::EditorWrappingPanelItemSettings
PanelsUiSettingsInstaller::EditorWrappingPanelSettings::GetItem(Core::Models::TextWrapOption option) const
{
    return ThemeRules::FirstCopy(Items, [option](const auto& item) { return item.Option == option; })
        .value_or(EditorWrappingPanelItemSettings{});
}

PanelsUiSettingsInstaller::PanelsUiSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

PanelsUiSettingsInstaller::~PanelsUiSettingsInstaller() = default;

void PanelsUiSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DragHandlerSettings>().FromInstance(DragHandlerSetting);
    container.Bind<CurrentColorPaletteSettings>().FromInstance(CurrentColorPaletteSetting);
    container.Bind<ColorPaletteSettings>().FromInstance(ColorPaletteSetting);
    container.Bind<ColorPickerSettings>().FromInstance(ColorPickerSetting);
    container.Bind<ClipboardImagePickerSettings>().FromInstance(ClipboardImagePickerSetting);
    container.Bind<ClipboardTextPickerSettings>().FromInstance(ClipboardTextPickerSetting);
    container.Bind<DynamicPluginSelectorSettings>().FromInstance(DynamicPluginSelectorSetting);
    container.Bind<EditorSizePanelSettings>().FromInstance(EditorSizePanelSetting);
    container.Bind<EditorAlignmentPanelSettings>().FromInstance(EditorAlignmentPanelSetting);
    container.Bind<EditorWrappingPanelSettings>().FromInstance(EditorWrappingPanelSetting);
    container.Bind<EditorCloneablePanelSettings>().FromInstance(EditorCloneablePanelSetting);
    container.Bind<EditorHotkeyPanelSettings>().FromInstance(EditorHotkeyPanelSetting);
    container.Bind<EditorContextMenuPanelSettings>().FromInstance(EditorContextMenuPanelSetting);
    container.Bind<KeystrokePanelSettings>().FromInstance(KeystrokePanelSetting);
    container.Bind<EditorEnabledPanelSettings>().FromInstance(EditorEnabledPanelSetting);
    container.Bind<EditorAnchorPanelSettings>().FromInstance(EditorAnchorPanelSetting);
    container.Bind<EditorSelectedPanelSettings>().FromInstance(EditorSelectedPanelSetting);
    container.Bind<EditorRadioButtonGroupEditPanelSettings>().FromInstance(EditorRadioButtonGroupEditPanelSetting);
    container.Bind<EditorOrientationPanelSettings>().FromInstance(EditorOrientationPanelSetting);
    container.Bind<EditorPresetsPanelSettings>().FromInstance(EditorPresetsPanelSetting);
    container.Bind<EditorSingPanelSettings>().FromInstance(EditorSingPanelSetting);
    container.Bind<EditorStepPanelSettings>().FromInstance(EditorStepPanelSetting);
    uiSettings_ = std::make_unique<PanelsUiSettings>(
        DragHandlerSetting, CurrentColorPaletteSetting, ColorPaletteSetting, ColorPickerSetting,
        ClipboardImagePickerSetting, ClipboardTextPickerSetting, DynamicPluginSelectorSetting, EditorSizePanelSetting,
        EditorAlignmentPanelSetting, EditorWrappingPanelSetting, EditorCloneablePanelSetting, EditorHotkeyPanelSetting,
        EditorContextMenuPanelSetting, KeystrokePanelSetting, EditorEnabledPanelSetting, EditorAnchorPanelSetting,
        EditorSelectedPanelSetting, EditorRadioButtonGroupEditPanelSetting, EditorOrientationPanelSetting,
        EditorPresetsPanelSetting, SelectWidgetPanelSetting, EditorSingPanelSetting, EditorStepPanelSetting,
        HintPanelSetting, TimeSpanPanelSettings);
}

} // namespace PVA::GUI
