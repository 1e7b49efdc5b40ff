#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Network {

// Data the desktop sends after a connection that callers may wait for.
enum class NetworkDependencyType : std::int32_t {
    None = 0,
    MacrotypeData = 1,
    PresetData = 2,
    PluginData = 3,
    HotkeyPluginData = 4,
    KeystrokePluginData = 5,
    ApplicationOpenPluginData = 6,
    DocumentOpenPluginData = 7,
    FolderOpenPluginData = 8,
    UrlOpenPluginData = 9,
    ContextMenuButton = 10,
    SelectWidgetPlugin = 11,
    MinimizeWidget = 12,
};

} // namespace PVA::Network

template <>
struct MerrowinLab::EnumTraits<PVA::Network::NetworkDependencyType> {
    static constexpr std::array<EnumMember<PVA::Network::NetworkDependencyType>, 13> Members{{
        {PVA::Network::NetworkDependencyType::None, "None"},
        {PVA::Network::NetworkDependencyType::MacrotypeData, "MacrotypeData"},
        {PVA::Network::NetworkDependencyType::PresetData, "PresetData"},
        {PVA::Network::NetworkDependencyType::PluginData, "PluginData"},
        {PVA::Network::NetworkDependencyType::HotkeyPluginData, "HotkeyPluginData"},
        {PVA::Network::NetworkDependencyType::KeystrokePluginData, "KeystrokePluginData"},
        {PVA::Network::NetworkDependencyType::ApplicationOpenPluginData, "ApplicationOpenPluginData"},
        {PVA::Network::NetworkDependencyType::DocumentOpenPluginData, "DocumentOpenPluginData"},
        {PVA::Network::NetworkDependencyType::FolderOpenPluginData, "FolderOpenPluginData"},
        {PVA::Network::NetworkDependencyType::UrlOpenPluginData, "UrlOpenPluginData"},
        {PVA::Network::NetworkDependencyType::ContextMenuButton, "ContextMenuButton"},
        {PVA::Network::NetworkDependencyType::SelectWidgetPlugin, "SelectWidgetPlugin"},
        {PVA::Network::NetworkDependencyType::MinimizeWidget, "MinimizeWidget"},
    }};
};
