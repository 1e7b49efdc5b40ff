#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "toolkit/gui/animation/TransitionAnimationBase.h"

#include <optional>
#include <vector>

namespace PVA::GUI {

// A graphic of a fading panel with its alpha and local scale when it was gathered.
struct FadeTransitionData {
    engine::Handle<engine::Graphic> Target;
    float DefaultAlpha = 1;
    engine::Vector2 DefaultScale{1, 1};
};

// The panel grows from a reduced scale while its graphics fade in; on exit they fade out and
// the panel is hidden.
class FadeTransitionAnimation : public TransitionAnimationBase {
public:
    FadeTransitionAnimation() : TransitionAnimationBase(TransitionAnimationType::Fade) {}
    FadeTransitionAnimation(const FadeTransitionAnimation& other)
        : TransitionAnimationBase(other), _scaleFactor(other._scaleFactor)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<FadeTransitionAnimation>(*this);
    }

    void Initialize() override;
    void Enter(std::function<void()> onComplete) override;
    void Exit(std::function<void()> onComplete) override;
    // Full scale, normal alphas, shown.
    void ResetToDefaultValues() override;
    // Scaled down, transparent, hidden.
    void SetToTargetValues();
    void Stop() { TransitionAnimationBase::Stop(); }
    // graphicBase: the graphic whose object scales; data already set is kept.
    void SetTransitionData(engine::Graphic* graphicBase, float duration, float scaleFactor);

protected:
    void OnSetUp() override { Gather(); }

private:
    void Gather();

    std::optional<FadeTransitionData> _baseObject;
    std::vector<FadeTransitionData> _affectedObjects;
    float _scaleFactor = 1;
};

} // namespace PVA::GUI
