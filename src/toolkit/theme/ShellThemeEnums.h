/*
 * Defines the state, component and hint kinds used by the shell's theme records, and gives most of
 * them a table of member names. The enums come first, inside the namespace; the tables follow at
 * global scope because they specialise a template of another namespace. An enum and its table are
 * separate lists that have to be changed together.
 */
#pragma once

#include "toolkit/theme/ThemeMacros.h"

#include <cstdint>

namespace PVA::GUI {

// The action bar's states.
enum class ActionBarStateType : std::int32_t {
    // Values count up from 0 for Default to 24 for UserSettings; a member inserted in the middle
    // shifts those behind it.
    Default, WidgetView, WidgetEditor, AppSettings, EditWidgetName, WidgetProperties, PluginCatalog,
    PluginCatalogSubCategory, PluginCatalogPlugins, PluginCatalogParameters, Search, AppIconMenu, EditControlProperty,
    EditControlAttribute, ContextIconMenu, LayoutEntityInfo, Disconnected, ConnectionScreen, ConnectionTab,
    WidgetInfoEditor, AboutApplication, PresetEditor, PresetsMenu, AttributeIconMenu, UserSettings
};

// The action bar's components.
enum class ActionBarComponentType : std::int32_t {
    LeftMenuIcon, AppIcon, ExitEditorIcon, RightMenuIcon, UndoIcon, RedoIcon, RightMenuEditorIcon, Title, WidgetIcon,
    TitleInput, AcceptMenuIcon, SearchIcon, CancelIcon, SearchInput, WidgetSvgIcon
};

enum class ActionBarComponentAlignment : std::int32_t { Left, Right };

// What the bottom tool bar shows.
enum class ToolBarStateType : std::int32_t {
    // Has no name table below. ThemeRecordReader casts an enum that is not reflected from an
    // integer, so for such a type the member order decides what a stored number means: 0 is View,
    // 11 is Empty.
    View, EditorDefault, EditorMainGrid, EditorControlProperties, EditorPreset, EditorAppIconPicker,
    EditorPropertyAttributes, EditorPropertyAttributeEdit, EditorContextMenuIconPicker, EditorAttributePanelIconPicker,
    EditorPresetsMenu, Empty, EditorSelectChildren
};

// Part of the key by which a hint is looked up; None is the value of a hint entry not yet read.
enum class PopupHintType : std::int32_t { None, DisabledWidgetHint, SetAttributeHint, LayoutRefreshed, HiddenControlDeleted };

} // namespace PVA::GUI

// The array's size is counted from the list itself: Left, Right gives 0 +1 +1, which is 2. A
// misspelt member fails to compile, but one left out compiles and just has no name.
PVA_THEME_ENUM_NAMES(PVA::GUI::ActionBarStateType, Default, WidgetView, WidgetEditor, AppSettings, EditWidgetName,
                     WidgetProperties, PluginCatalog, PluginCatalogSubCategory, PluginCatalogPlugins,
                     PluginCatalogParameters, Search, AppIconMenu, EditControlProperty, EditControlAttribute,
                     ContextIconMenu, LayoutEntityInfo, Disconnected, ConnectionScreen, ConnectionTab, WidgetInfoEditor,
                     AboutApplication, PresetEditor, PresetsMenu, AttributeIconMenu, UserSettings)
PVA_THEME_ENUM_NAMES(PVA::GUI::ActionBarComponentType, LeftMenuIcon, AppIcon, ExitEditorIcon, RightMenuIcon, UndoIcon,
                     RedoIcon, RightMenuEditorIcon, Title, WidgetIcon, TitleInput, AcceptMenuIcon, SearchIcon,
                     CancelIcon, SearchInput, WidgetSvgIcon)
PVA_THEME_ENUM_NAMES(PVA::GUI::ActionBarComponentAlignment, Left, Right)
PVA_THEME_ENUM_NAMES(PVA::GUI::PopupHintType, None, DisabledWidgetHint, SetAttributeHint, LayoutRefreshed,
                     HiddenControlDeleted)
