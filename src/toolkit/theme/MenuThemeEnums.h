/*
 * Defines the enumerations that menu themes and menu code share, and lists their enumerators again
 * by name for the theme macros. The two lists have to be kept in step.
 */
#pragma once

#include "toolkit/theme/ThemeMacros.h"

#include <cstdint>

namespace PVA::GUI {

// The rows of the layout-entity information dropdown.
enum class LayoutEntityInfoDropdownContextType : std::int32_t {
    // Focus, State and Visibility rows of a widget are linked to attributes. ControlProperty and
    // ChildControl mark rows generated for a control, and ControlProperty also selects the
    // separate description style. Generated delimiters use None.
    None, LayoutUid, WidgetUid, ControlUid, Author, Description, Focus, State, Visibility, SortingOrder,
    ControlProperty, AboutApp, VisitWebsite, PvaVersion, PvwVersion, ChildControl, Name, EditDate
};

enum class DropdownMenuItemType : std::int32_t { Item, Delimiter };

// The options of a control's context menu.
enum class EditorControlContextOptionType : std::int32_t {
    // Values follow from position, counting from None = 0, so an entry put in the middle shifts
    // the numbers of those after it.
    None, Cut, Copy, Paste, AddToFavourite, Select, SelectParent, ControlInfo, CustomMenuItem, AddToHidden,
    EditPreset, DeletePreset, Delete
};

// What a control's context menu was opened for; selects its item list.
enum class WidgetContextDropdownMode : std::int32_t { Control, Preset, HiddenControl };

enum class PropertyAttributeOptionType : std::int32_t { Boolean, Numeric };

enum class WidgetPropertyAttributeSetOption : std::int32_t { None, Enable, Disable, FromPlugin };

} // namespace PVA::GUI

// Stands outside the namespace and so names the types in full. A new enumerator has to be added
// here as well as in its enum.
PVA_THEME_ENUM_NAMES(PVA::GUI::LayoutEntityInfoDropdownContextType, None, LayoutUid, WidgetUid, ControlUid, Author,
                     Description, Focus, State, Visibility, SortingOrder, ControlProperty, AboutApp, VisitWebsite,
                     PvaVersion, PvwVersion, ChildControl, Name, EditDate)
PVA_THEME_ENUM_NAMES(PVA::GUI::DropdownMenuItemType, Item, Delimiter)
PVA_THEME_ENUM_NAMES(PVA::GUI::EditorControlContextOptionType, None, Cut, Copy, Paste, AddToFavourite, Select,
                     SelectParent, ControlInfo, CustomMenuItem, AddToHidden, EditPreset, DeletePreset, Delete)
PVA_THEME_ENUM_NAMES(PVA::GUI::WidgetContextDropdownMode, Control, Preset, HiddenControl)
PVA_THEME_ENUM_NAMES(PVA::GUI::PropertyAttributeOptionType, Boolean, Numeric)
PVA_THEME_ENUM_NAMES(PVA::GUI::WidgetPropertyAttributeSetOption, None, Enable, Disable, FromPlugin)
