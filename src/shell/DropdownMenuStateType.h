/*
 * Lists the kinds of dropdown menu with fixed numbers and pairs each with its name as text through
 * EnumTraits. GuiController picks between two of them for the right menu button.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// The dropdown menus the app opens by kind; Default closes the open one.
enum class DropdownMenuStateType : std::int32_t {
    // Zero, so a value-initialised variable means no menu.
    Default = 0,
    WidgetEditorControlContext = 1,
    // The right menu button asks for this one whenever the app mode is not View, also when there
    // is no mode yet.
    WidgetEditor = 2,
    WidgetView = 3,
    WidgetProperties = 4,
    PluginCatalog = 5,
    WidgetViewControlContext = 6,
    LayoutEntityInfo = 7,
    WidgetInfoEditor = 8,
    AboutApplication = 9,
    WidgetEditorPresetContext = 10,
    WidgetEditorHiddenControlContext = 11,
    UserSettings = 12,
};

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::DropdownMenuStateType> {
    using T = PVA::GUI::DropdownMenuStateType;
    // Keep one entry per enumerator, spelled the same, and raise the count with each new one.
    static constexpr std::array<EnumMember<T>, 13> Members{{
        {T::Default, "Default"},
        {T::WidgetEditorControlContext, "WidgetEditorControlContext"},
        {T::WidgetEditor, "WidgetEditor"},
        {T::WidgetView, "WidgetView"},
        {T::WidgetProperties, "WidgetProperties"},
        {T::PluginCatalog, "PluginCatalog"},
        {T::WidgetViewControlContext, "WidgetViewControlContext"},
        {T::LayoutEntityInfo, "LayoutEntityInfo"},
        {T::WidgetInfoEditor, "WidgetInfoEditor"},
        {T::AboutApplication, "AboutApplication"},
        {T::WidgetEditorPresetContext, "WidgetEditorPresetContext"},
        {T::WidgetEditorHiddenControlContext, "WidgetEditorHiddenControlContext"},
        {T::UserSettings, "UserSettings"},
    }};
};
