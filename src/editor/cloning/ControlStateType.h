/*
 * Names the two control-level states that the editor switches between.
 */
#pragma once

namespace PVA::Core::States {

enum class ControlStateType {
    Default = 0,
    DynamicControlHighlight = 1,
};

} // namespace PVA::Core::States
