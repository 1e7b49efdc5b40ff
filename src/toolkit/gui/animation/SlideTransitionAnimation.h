#pragma once

#include "engine/scene/Vector2.h"
#include "toolkit/gui/animation/TransitionAnimationBase.h"

#include <memory>

namespace PVA::GUI {

// Slides the panel into place from off one edge (its own width or height away), and out again
// in half the time, hiding it at the end.
class SlideTransitionAnimation : public TransitionAnimationBase {
public:
    SlideTransitionAnimation() : TransitionAnimationBase(TransitionAnimationType::Slide) {}
    SlideTransitionAnimation(const SlideTransitionAnimation& other)
        : TransitionAnimationBase(other), _origin(other._origin)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<SlideTransitionAnimation>(*this);
    }

    void Initialize() override { SetUp(); }
    // Both run onComplete when the slide ends; a newer slide stops the running one where it is.
    void Enter(std::function<void()> onComplete) override;
    void Exit(std::function<void()> onComplete) override;
    void ResetToDefaultValues() override {}
    void SetTransitionData(float duration, SlideTransitionOrigin origin);
    SlideTransitionOrigin Origin() const { return _origin; }

private:
    void SlideTo(engine::Vector2 to, float duration, std::function<void()> onComplete, bool hide);
    engine::Vector2 EnterTarget() const;
    engine::Vector2 ExitTarget() const;

    SlideTransitionOrigin _origin = SlideTransitionOrigin::Left;
};

} // namespace PVA::GUI
