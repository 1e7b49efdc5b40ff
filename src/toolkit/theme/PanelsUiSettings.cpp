/*
 * Answers the theme questions that need more than a single field: which template and width limit
 * belong to a panel type, numbered default names, mode- and state-dependent icons, and the current
 * palette's colours. The lookups pick a field from a record the constructor bound by reference and
 * convert it for the device where it is a length. The colour source sits outside the object in a
 * static variable, so the static setter may be called before an accessor exists.
 */
#include "toolkit/theme/PanelsUiSettings.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumUtils.h"

#include <utility>

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;

// Holds the source in a function-local static, created empty on first use, which avoids depending
// on initialisation order between source files. Returned by reference so the setter can replace it
// and the reader can call it.
std::function<std::vector<engine::Color>()>& PaletteSource()
{
    static std::function<std::vector<engine::Color>()> source;
    return source;
}

// The placeholder as a composite format with the index as its only argument.
std::string Numbered(const std::string& format, int index)
{
    std::string text = format;
    const std::string argument = std::to_string(index);
    // The search resumes after the inserted digits, so replaced text is not scanned again and
    // several placeholders are all filled. For "Item {0}" with index 3, the match is at 5, the
    // text becomes "Item 3" and the next search starts at 6, the end, and finds nothing. A format
    // without {0} comes back unchanged.
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + argument.size())) {
        text.replace(at, 3, argument);
    }
    return text;
}

// Used for the error line. When the lookup gives no name, as for a value outside the enum, the
// number is printed instead.
std::string NameOf(AttributeEditorPanelType type)
{
    const auto name = MerrowinLab::EnumUtils::GetName(type);
    return name ? std::string(*name) : std::to_string(static_cast<int>(type));
}

} // namespace

// Binds references and copies nothing, so later changes to a record show through the getters. A
// new record needs a parameter, an initialiser and a field together, since an unbound reference
// member does not compile.
PanelsUiSettings::PanelsUiSettings(
    const Installer::DragHandlerSettings& dragHandlerSetting,
    const Installer::CurrentColorPaletteSettings& currentColorPaletteSetting,
    const Installer::ColorPaletteSettings& colorPaletteSetting, const Installer::ColorPickerSettings& colorPickerSetting,
    const Installer::ClipboardImagePickerSettings& clipboardImageSetting,
    const Installer::ClipboardTextPickerSettings& clipboardTextSetting,
    const Installer::DynamicPluginSelectorSettings& pluginSelectorSetting,
    const Installer::EditorSizePanelSettings& editorSizePanelSettings,
    const Installer::EditorAlignmentPanelSettings& editorAlignPanelSettings,
    const Installer::EditorWrappingPanelSettings& editorWrapPanelSettings,
    const Installer::EditorCloneablePanelSettings& editorCloneablePanelSettings,
    const Installer::EditorHotkeyPanelSettings& editorHotkeyPanelSettings,
    const Installer::EditorContextMenuPanelSettings& editorContextMenuPanelSettings,
    const Installer::KeystrokePanelSettings& keystrokePanelSettings,
    const Installer::EditorEnabledPanelSettings& editorEnabledPanelSettings,
    const Installer::EditorAnchorPanelSettings& editorAnchorPanelSettings,
    const Installer::EditorSelectedPanelSettings& editorSelectedPanelSettings,
    const Installer::EditorRadioButtonGroupEditPanelSettings& editorRadioButtonGroupEditPanelSettings,
    const Installer::EditorOrientationPanelSettings& editorOrientationPanelSettings,
    const Installer::EditorPresetsPanelSettings& editorPresetsPanelSettings,
    const Installer::SelectWidgetPanelSettings& selectWidgetPanelSettings,
    const Installer::EditorSingPanelSettings& editorSingPanelSettings,
    const Installer::EditorStepPanelSettings& editorStepPanelSettings,
    const Installer::HintPanelSettings& hintPanelSettings, const Installer::EditorTimeSpanPanelSettings& timeSpanPanelSettings)
    : _dragHandlerSetting(dragHandlerSetting), _currentColorPaletteSetting(currentColorPaletteSetting),
      _colorPaletteSetting(colorPaletteSetting), _colorPickerSetting(colorPickerSetting),
      _clipboardImageSetting(clipboardImageSetting), _clipboardTextSetting(clipboardTextSetting),
      _pluginSelectorSetting(pluginSelectorSetting), _editorSizePanelSettings(editorSizePanelSettings),
      _editorAlignPanelSettings(editorAlignPanelSettings), _editorWrapPanelSettings(editorWrapPanelSettings),
      _editorCloneablePanelSettings(editorCloneablePanelSettings), _editorHotkeyPanelSettings(editorHotkeyPanelSettings),
      _editorContextMenuPanelSettings(editorContextMenuPanelSettings), _keystrokePanelSettings(keystrokePanelSettings),
      _editorEnabledPanelSettings(editorEnabledPanelSettings), _editorAnchorPanelSettings(editorAnchorPanelSettings),
      _editorSelectedPanelSettings(editorSelectedPanelSettings),
      _editorRadioButtonGroupEditPanelSettings(editorRadioButtonGroupEditPanelSettings),
      _editorOrientationPanelSettings(editorOrientationPanelSettings),
      _editorPresetsPanelSettings(editorPresetsPanelSettings), _selectWidgetPanelSettings(selectWidgetPanelSettings),
      _editorSingPanelSettings(editorSingPanelSettings), _editorStepPanelSettings(editorStepPanelSettings),
      _hintPanelSettings(hintPanelSettings), _timeSpanPanelSettings(timeSpanPanelSettings)
{
}

// Each case except Tabs returns a copy of a template wrapped in the optional. There is no default
// label, so a compiler can warn about an enumerator left out; a value outside the enum falls past
// the switch into the error path.
std::optional<ThemeTemplate> PanelsUiSettings::GetPanelPrefab(AttributeEditorPanelType type) const
{
    using T = AttributeEditorPanelType;
    switch (type) {
    case T::ClipboardText: return _clipboardTextSetting.PanelPrefab;
    case T::ClipboardImage: return _clipboardImageSetting.PanelPrefab;
    case T::CurrentColorPalette: return _currentColorPaletteSetting.PanelPrefab;
    case T::ColorPalette: return _colorPaletteSetting.PanelPrefab;
    case T::ColorPicker: return _colorPickerSetting.PanelPrefab;
    case T::PluginSelector: return _pluginSelectorSetting.PanelPrefab;
    case T::SizeEditor: return _editorSizePanelSettings.PanelPrefab;
    case T::TextAlignment: return _editorAlignPanelSettings.PanelPrefab;
    case T::TextWrapping: return _editorWrapPanelSettings.PanelPrefab;
    // The tint panel has no record of its own: its template sits beside the colour palette's.
    case T::ImageTint: return _colorPaletteSetting.ImagePanelPrefab;
    case T::CloneableEditor: return _editorCloneablePanelSettings.PanelPrefab;
    case T::HotkeyEditor: return _editorHotkeyPanelSettings.PanelPrefab;
    case T::ContextMenu: return _editorContextMenuPanelSettings.PanelPrefab;
    case T::KeystrokeEditor: return _keystrokePanelSettings.PanelPrefab;
    // Shares the keystroke record but has a template of its own.
    case T::OpenOnPc: return _keystrokePanelSettings.OpenOnPcPanelPrefab;
    case T::EnabledEditor: return _editorEnabledPanelSettings.PanelPrefab;
    case T::AnchorEditor: return _editorAnchorPanelSettings.PanelPrefab;
    case T::SelectedEditor: return _editorSelectedPanelSettings.PanelPrefab;
    case T::RadioButtonGroup: return _editorRadioButtonGroupEditPanelSettings.PanelPrefab;
    case T::Orientation: return _editorOrientationPanelSettings.PanelPrefab;
    case T::PresetsPanel: return _editorPresetsPanelSettings.PanelPrefab;
    case T::WidgetSelector: return _selectWidgetPanelSettings.PanelPrefab;
    case T::Sign: return _editorSingPanelSettings.PanelPrefab;
    case T::TimeSpan: return _timeSpanPanelSettings.PanelPrefab;
    // Leaves the switch for the same error and empty result as an unknown value.
    case T::Tabs: break;
    }
    MerrowinLab::Utils::AppLogger::PrintError("Panel prefab for " + NameOf(type) + " not found!");
    return std::nullopt;
}

float PanelsUiSettings::GetPanelMaxWidth(AttributeEditorPanelType type) const
{
    using T = AttributeEditorPanelType;
    switch (type) {
    case T::ClipboardText: return R::Px(_clipboardTextSetting.PanelMaxWidthPx);
    case T::ClipboardImage:
    // Both image panels take their limit from the clipboard image record, so changing it there
    // moves the tint panel too, even though the tint template comes from the palette record.
    case T::ImageTint: return R::Px(_clipboardImageSetting.PanelMaxWidthPx);
    case T::ColorPalette: return R::Px(_colorPaletteSetting.PanelMaxWidthPx);
    case T::ColorPicker: return R::Px(_colorPickerSetting.PanelMaxWidthPx);
    case T::PluginSelector: return R::Px(_pluginSelectorSetting.PanelMaxWidthPx);
    case T::SizeEditor: return R::Px(_editorSizePanelSettings.PanelMaxWidthPx);
    case T::TextAlignment: return R::Px(_editorAlignPanelSettings.PanelMaxWidthPx);
    case T::TextWrapping: return R::Px(_editorWrapPanelSettings.PanelMaxWidthPx);
    case T::CloneableEditor: return R::Px(_editorCloneablePanelSettings.PanelMaxWidthPx);
    case T::HotkeyEditor: return R::Px(_editorHotkeyPanelSettings.PanelMaxWidthPx);
    case T::ContextMenu: return R::Px(_editorContextMenuPanelSettings.PanelMaxWidthPx);
    case T::EnabledEditor: return R::Px(_editorEnabledPanelSettings.PanelMaxWidthPx);
    case T::AnchorEditor: return R::Px(_editorAnchorPanelSettings.PanelMaxWidthPx);
    case T::SelectedEditor: return R::Px(_editorSelectedPanelSettings.PanelMaxWidthPx);
    case T::RadioButtonGroup: return R::Px(_editorRadioButtonGroupEditPanelSettings.PanelMaxWidthPx);
    case T::Orientation: return R::Px(_editorOrientationPanelSettings.PanelMaxWidthPx);
    case T::PresetsPanel: return R::Px(_editorPresetsPanelSettings.PanelMaxWidthPx);
    // Reached by the current palette, keystroke, open-on-PC, widget selector, tabs, sign and time
    // span panels. Unlike a missing template, this logs nothing, and a new panel type ends here
    // silently until it gets a case.
    default: return 0.0f;
    }
}

std::string PanelsUiSettings::GetContextMenuEditorPanelItemNameDefaultText(int index) const
{
    return Numbered(_editorContextMenuPanelSettings.MenuItemSettings.PlaceholderText, index);
}

std::string PanelsUiSettings::GetRadioButtonGroupEditorPanelItemNameDefaultText(int index) const
{
    return Numbered(_editorRadioButtonGroupEditPanelSettings.MenuItemSettings.PlaceholderText, index);
}

ThemeSprite PanelsUiSettings::GetRadioButtonGroupEditorPanelItemIconSelected(State state) const
{
    const auto& item = _editorRadioButtonGroupEditPanelSettings.MenuItemSettings;
    return state == State::Active || state == State::Selected ? item.IconSelected : item.IconDefault;
}

std::string PanelsUiSettings::GetKeystrokePanelOpenOnPcPlaceholderText(PcPluginHooks type) const
{
    // Takes the first entry authored for the type, so a later duplicate has no effect. A null
    // result means no entry matched, and the text is then empty.
    const auto* entry = R::First(_keystrokePanelSettings.OpenOnPcPlaceholderTexts,
                                 [type](const auto& item) { return item.Type == type; });
    return entry ? entry->Text : std::string();
}

ThemeSprite PanelsUiSettings::GetSizeEditorPanelAutoFitIcon(SizePanelMode mode) const
{
    // InnerSize is the special case; Default and any other value take the plain icon.
    return mode == SizePanelMode::InnerSize ? Size().AutoFitInnerSizeTabIcon : Size().AutoFitTabIcon;
}

Core::Models::GSize PanelsUiSettings::GetSizeEditorInteractivePanelSize(SizePanelMode mode) const
{
    return R::Size(mode == SizePanelMode::InnerSize ? Size().InteractivePanelInnerSize : Size().InteractivePanelSize);
}

ThemeSprite PanelsUiSettings::GetAlignEditorPanelGroupItemIcon(AlignmentEditorItemModel model) const
{
    return Align().GetItem(model).Icon;
}

ThemeSprite PanelsUiSettings::GetWrapEditorPanelGroupItemIcon(Core::Models::TextWrapOption model) const
{
    return Wrap().GetItem(model).Icon;
}

float PanelsUiSettings::GetOrientationEditorPanelTabWidth(Core::Models::Orientation orientation) const
{
    const auto& panel = _editorOrientationPanelSettings;
    // Picks the authored width first and scales the result once; an orientation other than
    // Vertical takes the horizontal width.
    return R::Px(orientation == Core::Models::Orientation::Vertical ? panel.VerticalTabWidthPx : panel.HorizontalTabWidthPx);
}

State PanelsUiSettings::GetPresetsPanelState(Core::Models::ControlGroup type) const
{
    // Compares with the authored default and not with a tab the user has since chosen, so it
    // describes the panel's initial state.
    return type == Presets().DefaultSelectedTab ? State::Selected : State::Enabled;
}

void PanelsUiSettings::SetCurrentPaletteColorsSource(std::function<std::vector<engine::Color>()> source)
{
    // Replaces the source for the whole process. Passing an empty function removes it, and later
    // reads give an empty palette.
    PaletteSource() = std::move(source);
}

std::vector<engine::Color> PanelsUiSettings::CurrentPaletteColors()
{
    const auto& source = PaletteSource();
    // Calling an empty std::function throws std::bad_function_call, hence the test. The source
    // runs anew on each read, so the colours follow whatever it reports at that moment.
    return source ? source() : std::vector<engine::Color>{};
}

} // namespace PVA::GUI
