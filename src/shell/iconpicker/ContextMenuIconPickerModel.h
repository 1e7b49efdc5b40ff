#pragma once

#include <functional>
#include <string>

namespace PVA::GUI {

// A context-menu item's icon being chosen: the current icon on entry, the chosen one afterwards.
struct ContextMenuIconPickerModel {
    std::string SelectedIconName;
    std::function<void(ContextMenuIconPickerModel&)> IconSelectedCallback;
};

} // namespace PVA::GUI
