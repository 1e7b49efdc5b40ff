#pragma once

namespace PVA::Core::Services {

// Why a drop may not re-parent the dragged control.
enum class ControlDropInterruptionType {
    DragLastFromToggleBar = 0,
    DragBetweenTabs = 1,
    UnderControlLocked = 2,
};

} // namespace PVA::Core::Services
