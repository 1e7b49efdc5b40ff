#pragma once

namespace PVA::GUI {

// The handle of one running animation.
class ITweenRemoteControl {
public:
    virtual ~ITweenRemoteControl() = default;
    // Stops the animation; with reset the value goes back to where it started, otherwise it stays
    // where the animation left it.
    virtual void Kill(bool reset) = 0;
};

} // namespace PVA::GUI
