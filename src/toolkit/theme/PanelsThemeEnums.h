#pragma once

#include "toolkit/theme/ThemeMacros.h"

#include <cstdint>

namespace PVA::GUI {

// The attribute editor panels, as the panel theme and the panel provider know them.
enum class AttributeEditorPanelType : std::int32_t {
    ClipboardText, ClipboardImage, CurrentColorPalette, ColorPalette, ColorPicker, PluginSelector, SizeEditor,
    TextAlignment, TextWrapping, ImageTint, CloneableEditor, HotkeyEditor, ContextMenu, KeystrokeEditor, OpenOnPc,
    EnabledEditor, AnchorEditor, SelectedEditor, RadioButtonGroup, Orientation, PresetsPanel, WidgetSelector, Tabs,
    Sign, TimeSpan
};

// The alignment panel's buttons.
enum class AlignmentEditorItemModel : std::int32_t { None, Left, Upper, Right, Lower, Middle, Center };

// Whether the size panel edits a control's size or its inner size.
enum class SizePanelMode : std::int32_t { Default, InnerSize };

// The kinds of desktop target the open-on-PC panel opens.
enum class PcPluginHooks : std::int32_t { App, File, Folder, Url };

} // namespace PVA::GUI

PVA_THEME_ENUM_NAMES(PVA::GUI::AttributeEditorPanelType, ClipboardText, ClipboardImage, CurrentColorPalette,
                     ColorPalette, ColorPicker, PluginSelector, SizeEditor, TextAlignment, TextWrapping, ImageTint,
                     CloneableEditor, HotkeyEditor, ContextMenu, KeystrokeEditor, OpenOnPc, EnabledEditor,
                     AnchorEditor, SelectedEditor, RadioButtonGroup, Orientation, PresetsPanel, WidgetSelector, Tabs,
                     Sign, TimeSpan)
PVA_THEME_ENUM_NAMES(PVA::GUI::AlignmentEditorItemModel, None, Left, Upper, Right, Lower, Middle, Center)
PVA_THEME_ENUM_NAMES(PVA::GUI::SizePanelMode, Default, InnerSize)
PVA_THEME_ENUM_NAMES(PVA::GUI::PcPluginHooks, App, File, Folder, Url)
