/*
 * Holds the fixed list of view template names and a membership test over it, all available at
 * compile time with no set-up or shared mutable state.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace PVA::GUI {

// The stable keys by which theme records name their view templates. The subsystem that owns a
// view registers its builder under the key; the theme may name no other.
class ThemeTemplateKeys {
public:
    // The array size is deduced from the list, so adding a key needs no count to be updated. Each
    // view points at a string literal, which lives as long as the program. A key and the name used
    // in the theme records must change together, because they are matched as text.
    static constexpr auto Keys = std::to_array<std::string_view>({
        "NavigationDrawerMenuItemView",
        "SelectedControlBorderView",
        "HintView",
        "ToastView",
        "DynamicUiPanel.ClipboardText",
        "DynamicUiPanel.ClipboardImage",
        "DynamicUiPanel.CurrentColorPalette",
        "DynamicUiPanel.ColorPalette",
        "DynamicUiPanel.ColorPicker",
        "DynamicUiPanel.PluginSelector",
        "DynamicUiPanel.SizeEditor",
        "DynamicUiPanel.TextAlignment",
        "DynamicUiPanel.TextWrapping",
        "DynamicUiPanel.ImageTint",
        "DynamicUiPanel.CloneableEditor",
        "DynamicUiPanel.HotkeyEditor",
        "DynamicUiPanel.ContextMenu",
        "DynamicUiPanel.KeystrokeEditor",
        "DynamicUiPanel.OpenOnPc",
        "DynamicUiPanel.EnabledEditor",
        "DynamicUiPanel.AnchorEditor",
        "DynamicUiPanel.SelectedEditor",
        "DynamicUiPanel.RadioButtonGroup",
        "DynamicUiPanel.Orientation",
        "DynamicUiPanel.PresetsPanel",
        "DynamicUiPanel.WidgetSelector",
        "DynamicUiPanel.Sign",
        "DynamicUiPanel.Step",
        "DynamicUiPanel.TimeSpan",
        "ContextMenuPanelItemView",
        "GroupPanelItemView",
        "SelectWidgetPanelItemView",
        "ListableHintView",
        "ClipboardEmptyItemPlugView.Image",
        "ClipboardEmptyItemPlugView.Text",
        "PresetsHintView",
        "PluginCatalogMenuItemView",
        "ToolBarTabView.Normal",
        "ToolBarTabView.Pinned",
        "ToolBarTabView.Editor",
        "LayoutEntityInfoDropdownMenuItemView",
        "WidgetContextDropdownMenuItemView",
        "WidgetEditorDropdownMenuItemView",
        "WidgetPropertiesDropdownMenuItemView",
        "PropertyAttributeOptionBooleanItemView",
        "PropertyAttributeOptionNumericItemView",
        "WidgetViewDropdownMenuItemView",
    });

    // A linear scan for an exact, case-sensitive match. The dot has no special meaning:
    // "ToolBarTabView.Pinned" is found, but "ToolBarTabView" alone is not, and neither is an empty
    // key.
    static bool Contains(std::string_view key) { return std::find(Keys.begin(), Keys.end(), key) != Keys.end(); }
};

} // namespace PVA::GUI
