#pragma once

#include "menus/popups/Menu.h"

namespace PVA::Core::Controllers {
class ControlPresetController;
} // namespace PVA::Core::Controllers

namespace PVA::GUI {

// A menu with the preset store at hand.
class ControlPresetsMenu : public Menu {
public:
    ControlPresetsMenu(IMenuView* view, Core::Controllers::ControlPresetController& presets) : Menu(view), _presetsController(presets) {}
    Core::Controllers::ControlPresetController& PresetsController() const { return _presetsController; }

private:
    Core::Controllers::ControlPresetController& _presetsController;
};

} // namespace PVA::GUI
