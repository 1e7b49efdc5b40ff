#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// What the action bar across the top of the screen shows.
enum class ActionBarStateType : std::int32_t {
    Default = 0,
    WidgetView = 1,
    WidgetEditor = 2,
    AppSettings = 3,
    EditWidgetName = 4,
    WidgetProperties = 5,
    PluginCatalog = 6,
    PluginCatalogSubCategory = 7,
    PluginCatalogPlugins = 8,
    PluginCatalogParameters = 9,
    Search = 10,
    AppIconMenu = 11,
    EditControlProperty = 12,
    EditControlAttribute = 13,
    ContextIconMenu = 14,
    LayoutEntityInfo = 15,
    Disconnected = 16,
    ConnectionScreen = 17,
    ConnectionTab = 18,
    WidgetInfoEditor = 19,
    AboutApplication = 20,
    PresetEditor = 21,
    PresetsMenu = 22,
    AttributeIconMenu = 23,
    UserSettings = 24,
};

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::ActionBarStateType> {
    using T = PVA::GUI::ActionBarStateType;
    static constexpr std::array<EnumMember<T>, 25> Members{{
        {T::Default, "Default"},
        {T::WidgetView, "WidgetView"},
        {T::WidgetEditor, "WidgetEditor"},
        {T::AppSettings, "AppSettings"},
        {T::EditWidgetName, "EditWidgetName"},
        {T::WidgetProperties, "WidgetProperties"},
        {T::PluginCatalog, "PluginCatalog"},
        {T::PluginCatalogSubCategory, "PluginCatalogSubCategory"},
        {T::PluginCatalogPlugins, "PluginCatalogPlugins"},
        {T::PluginCatalogParameters, "PluginCatalogParameters"},
        {T::Search, "Search"},
        {T::AppIconMenu, "AppIconMenu"},
        {T::EditControlProperty, "EditControlProperty"},
        {T::EditControlAttribute, "EditControlAttribute"},
        {T::ContextIconMenu, "ContextIconMenu"},
        {T::LayoutEntityInfo, "LayoutEntityInfo"},
        {T::Disconnected, "Disconnected"},
        {T::ConnectionScreen, "ConnectionScreen"},
        {T::ConnectionTab, "ConnectionTab"},
        {T::WidgetInfoEditor, "WidgetInfoEditor"},
        {T::AboutApplication, "AboutApplication"},
        {T::PresetEditor, "PresetEditor"},
        {T::PresetsMenu, "PresetsMenu"},
        {T::AttributeIconMenu, "AttributeIconMenu"},
        {T::UserSettings, "UserSettings"},
    }};
};
