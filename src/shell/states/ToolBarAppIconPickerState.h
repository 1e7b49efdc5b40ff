#pragma once

#include "shell/states/ToolBarState.h"

namespace PVA::Core::States {

// The tabs of one of the icon pickers, the app icon's (5), a context menu's (8) or an attribute
// panel's (9): the type it is built with. Its content comes from the bar's update after the switch.
class ToolBarAppIconPickerState final : public ToolBarState {
public:
    explicit ToolBarAppIconPickerState(ToolBarStateType type) : ToolBarState(type) {}
};

} // namespace PVA::Core::States
