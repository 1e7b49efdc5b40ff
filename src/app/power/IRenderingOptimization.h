#pragma once

namespace PVA::Core::Services {

// Power saving by not drawing: after a time without input the display is switched off until the
// next touch.
class IRenderingOptimization {
public:
    virtual ~IRenderingOptimization() = default;

    // Inactive: everything on, no timer.
    virtual void StopOptimization() = 0;
    // Active again, woken on the next frame.
    virtual void StartOptimization() = 0;
    // Woken on the next frame, the timer restarted.
    virtual void TempDisableOptimization() = 0;
    virtual void SetInactivityDuration(float duration) = 0;
};

} // namespace PVA::Core::Services
