#pragma once

#include "engine/scene/Handle.h"
#include "toolkit/gui/animation/TransitionAnimationBase.h"

#include <vector>

namespace PVA::GUI {

// Fades every graphic of the object to the enter alpha on enter, and to the exit alpha on exit,
// after which the object is hidden (the dimmed layers behind dialogs and drawers).
class ColorAlphaTransitionAnimation : public TransitionAnimationBase {
public:
    ColorAlphaTransitionAnimation() : TransitionAnimationBase(TransitionAnimationType::ColorAlpha) {}
    ColorAlphaTransitionAnimation(const ColorAlphaTransitionAnimation& other)
        : TransitionAnimationBase(other), _enterAlpha(other._enterAlpha), _exitAlpha(other._exitAlpha)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<ColorAlphaTransitionAnimation>(*this);
    }

    void Initialize() override;
    // Both run onComplete when every fade has ended.
    void Enter(std::function<void()> onComplete) override;
    void Exit(std::function<void()> onComplete) override;
    void ResetToDefaultValues() override {}
    void SetTransitionData(engine::Graphic* graphicBase, float duration, float enterAlpha, float exitAlpha);

protected:
    void OnSetUp() override { Gather(); }

private:
    void Gather();
    void FadeTo(float alpha);

    std::vector<engine::Handle<engine::Graphic>> _affectedObjects;
    float _enterAlpha = 1;
    float _exitAlpha = 0;
};

} // namespace PVA::GUI
