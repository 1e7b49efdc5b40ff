#pragma once

#include "model/enums/InteractableComponentStateType.h"

#include <string>

namespace PVA::GUI {

// One icon of the icon picker's grid: its place in the filtered icon list and its name.
class AppIconPickerMenuItemViewModel {
public:
    AppIconPickerMenuItemViewModel(int index, std::string iconName) : Index(index), IconName(std::move(iconName)) {}

    int Index;
    std::string IconName;
    InteractableComponentStateType State() const { return state_; }
    void SetState(InteractableComponentStateType state) { state_ = state; }

private:
    InteractableComponentStateType state_ = InteractableComponentStateType::Enabled;
};

} // namespace PVA::GUI
