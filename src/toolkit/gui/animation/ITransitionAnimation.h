#pragma once

#include "toolkit/gui/animation/TransitionAnimationEnums.h"

#include <functional>

namespace PVA::GUI {

// How a view object appears (Enter) and disappears (Exit). onComplete may be empty; the newest
// call wins over a running one.
class ITransitionAnimation {
public:
    virtual ~ITransitionAnimation() = default;
    virtual TransitionAnimationType Type() const = 0;
    virtual TransitionAnimationState State() const = 0;
    virtual void Initialize() = 0;
    virtual void Enter(std::function<void()> onComplete) = 0;
    virtual void Exit(std::function<void()> onComplete) = 0;
    virtual void ResetToDefaultValues() = 0;
    virtual bool TransitionDataSet() const = 0;
};

} // namespace PVA::GUI
