#pragma once

#include "presentation/facades/ControlFacade.h"

namespace PVA::GUI {

// The facade of the touchpad emulator: built in view mode, it reports the finger going down on
// the pad and the click completing as tap-down and tap-up events with the touch position.
class TouchpadInputEmulatorFacade : public ControlFacade {
public:
    using ControlFacade::ControlFacade;

    void OnTouchpadDown();
    void OnTouchpadUp();

protected:
    void Initialize() override;

private:
    // The first finger on the screen, (0, 0) without one.
    engine::Vector2 TapPosition() const;
};

} // namespace PVA::GUI
