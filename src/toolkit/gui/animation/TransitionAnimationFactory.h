#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/gui/animation/ITransitionAnimation.h"

namespace engine {
class Graphic;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// Gets (adding it when missing) the transition component of a view object and gives it its
// theme data the first time; data already set is never replaced. Holds no state.
class TransitionAnimationFactory : public Core::Controllers::Singleton<TransitionAnimationFactory> {
public:
    using Singleton<TransitionAnimationFactory>::Instance;

    // Fade or ColorAlpha; null for other types. Throws std::runtime_error "Settings for transition
    // animation {type} was not found!" when the theme lacks that type (the component stays added).
    ITransitionAnimation* Create(TransitionAnimationType type, engine::SceneObject& applicant,
                                 engine::Graphic* targetGraphic) const;
    // Slide with the theme's slide duration; null for other types.
    ITransitionAnimation* Create(TransitionAnimationType type, engine::SceneObject& applicant,
                                 SlideTransitionOrigin origin) const;
    ITransitionAnimation* Create(TransitionAnimationType type, engine::SceneObject& applicant,
                                 SlideTransitionOrigin origin, float customDuration) const;
};

} // namespace PVA::GUI
