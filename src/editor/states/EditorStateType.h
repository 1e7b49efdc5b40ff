#pragma once

namespace PVA::Core::States {

// The editor's sub-state.
enum class EditorStateType {
    Default = 0,
};

} // namespace PVA::Core::States
