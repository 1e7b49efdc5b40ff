#pragma once

namespace PVA::GUI {

// A view told when its transition starts (not when it ends).
class ITransitionAnimationEventReceiver {
public:
    virtual ~ITransitionAnimationEventReceiver() = default;
    virtual void OnTransitionEnter() = 0;
    virtual void OnTransitionExit() = 0;
};

} // namespace PVA::GUI
