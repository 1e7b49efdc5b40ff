#pragma once

namespace engine {
class Container;
} // namespace engine

namespace PVA::GUI {
class DropdownMenuStateController;
} // namespace PVA::GUI

namespace PVA::Installers {

// The dropdown layer's states with their collaborators. A state whose menu controller is not bound
// yields no state, so the layer stays closed for it; the collaborators are looked up at each opening.
class DropdownMenuStates {
public:
    static void Add(GUI::DropdownMenuStateController& dropdowns, engine::Container& container);
};

} // namespace PVA::Installers
