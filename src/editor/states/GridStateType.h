/*
 * Lists the types the grid machine can be switched to.
 */
#pragma once

namespace PVA::Core::States {

enum class GridStateType {
    Default = 0,
    Dragging = 1,
    Resize = 2,
    Drawing = 3,
};

} // namespace PVA::Core::States
