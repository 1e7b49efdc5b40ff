#pragma once

#include "network/NetworkDependencyType.h"
#include "plugins/NetworkPluginCatalogService.h"

#include <functional>
#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::GUI {

struct EditorPanelServices;

// How the hotkey and keystroke panels reach the desktop's built-in plugins.
class PanelPluginLink {
public:
    // Runs `ready` once the plugin data of `type` is there, asking the desktop for it as needed;
    // at once without a catalogue.
    static void WaitForPlugin(const EditorPanelServices& services, Network::NetworkDependencyType type, std::function<void()> ready);
    // The attribute's gateway exists, is not yet saved and holds `value`.
    static bool IsLinkedAndNew(const Core::Models::IAttribute& attribute, const std::string& value);
    // Links the attribute to the built-in plugin's parameter, or updates the link's value.
    static void Link(const EditorPanelServices& services, const Core::Models::IAttribute& attribute,
                     const std::shared_ptr<Core::Models::ControlModel>& control, Network::NetworkPluginCatalogService::BuiltIn kind);
};

} // namespace PVA::GUI
