#pragma once

namespace PVA::Core::States {

// Which layer a state belongs to.
enum class StateEntityType {
    None = 0,
    Application = 1,
    Gui = 2,
    Editor = 3,
    View = 4,
};

} // namespace PVA::Core::States
