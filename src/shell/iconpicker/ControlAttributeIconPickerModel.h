#pragma once

#include <functional>
#include <string>

namespace PVA::GUI {

// A control attribute's icon being chosen; OnMenuClosed runs when the icon list is left.
struct ControlAttributeIconPickerModel {
    std::string SelectedIconName;
    std::function<void(ControlAttributeIconPickerModel&)> IconSelectedCallback;
    std::function<void()> OnMenuClosed;
};

} // namespace PVA::GUI
