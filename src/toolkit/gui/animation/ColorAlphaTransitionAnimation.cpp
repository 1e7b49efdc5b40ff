/*
 * Fades a group of graphics in or out together. Enter shows the owner, gathers its active graphics
 * and fades them; Exit fades the graphics already gathered and then hides the owner.
 */
#include "toolkit/gui/animation/ColorAlphaTransitionAnimation.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {

void ColorAlphaTransitionAnimation::Gather()
{
    _affectedObjects.clear();
    for (engine::Graphic* graphic : ActiveGraphics()) {
        _affectedObjects.emplace_back(graphic);
    }
}

void ColorAlphaTransitionAnimation::Initialize()
{
    SetUp();
    Gather();
}

// The graphic argument is ignored: the fade covers whatever Gather collected.
void ColorAlphaTransitionAnimation::SetTransitionData(engine::Graphic*, float duration, float enterAlpha,
                                                      float exitAlpha)
{
    _duration = duration;
    _enterAlpha = enterAlpha;
    _exitAlpha = exitAlpha;
    _transitionDataSet = true;
}

void ColorAlphaTransitionAnimation::FadeTo(float alpha)
{
    for (const auto& handle : _affectedObjects) {
        // A handle may have become empty since Gather, and is then passed over.
        if (engine::Graphic* graphic = handle.Get()) {
            _tweeners.push_back(TweenHandlerStaticFactory::TweenAlpha(*graphic, alpha, _duration, TweenerPlayStyle::Once));
        }
    }
}

void ColorAlphaTransitionAnimation::Enter(std::function<void()> onComplete)
{
    Owner().SetActive(true); // shown first: the graphics gathered are those of the active tree
    Gather();
    Stop();
    FadeTo(_enterAlpha);
    WhenAll(std::move(onComplete));
    Entered();
}

void ColorAlphaTransitionAnimation::Exit(std::function<void()> onComplete)
{
    Stop();
    FadeTo(_exitAlpha);
    // With nothing to fade no tween would ever finish, so the owner is hidden at once.
    if (_tweeners.empty()) {
        Owner().SetActive(false);
    } else {
        // The tweens share one duration, so the first stands for all; the token keeps the callback
        // from touching a component that is gone.
        _tweeners.front()->OnComplete([this, life = Token()] {
            if (life.Alive()) {
                Owner().SetActive(false);
            }
        });
    }
    WhenAll(std::move(onComplete));
    Exited();
}

} // namespace PVA::GUI
