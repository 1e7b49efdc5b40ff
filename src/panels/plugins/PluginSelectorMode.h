#pragma once

namespace PVA::GUI {

// What the plugin selector is bound to.
enum class PluginSelectorMode : int { None = 0, Attribute = 1, ContextMenuItem = 2, RadioButtonGroupItem = 3 };

} // namespace PVA::GUI
