/*
 * Grows a panel to full size while its graphics fade in, and fades them out before hiding it.
 * Gather() records the alpha of each graphic, and those records are both what an enter fades to
 * and what a reset restores. Enter and exit first stop the running tweens and reset, so a
 * transition that interrupts another starts from the panel's normal look and not from a half-faded
 * one.
 */
#include "toolkit/gui/animation/FadeTransitionAnimation.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {
namespace {

engine::Vector2 ScaleOf(const engine::RectTransform& rect)
{
    return {rect.LocalScale().x, rect.LocalScale().y};
}

void SetScale(engine::RectTransform& rect, engine::Vector2 scale)
{
    rect.SetLocalScale({scale.x, scale.y, rect.LocalScale().z});
}

} // namespace

// Has to run while the graphics show their normal alphas: one caught at 0.3 in mid-fade would have
// 0.3 as its default from then on.
void FadeTransitionAnimation::Gather()
{
    _affectedObjects.clear();
    for (engine::Graphic* graphic : ActiveGraphics()) {
        _affectedObjects.push_back({graphic, graphic->Alpha(), ScaleOf(graphic->Transform())});
    }
}

void FadeTransitionAnimation::Initialize()
{
    SetUp();
    Gather();
}

void FadeTransitionAnimation::SetTransitionData(engine::Graphic* graphicBase, float duration, float scaleFactor)
{
    _duration = duration;
    _scaleFactor = scaleFactor;
    // Taken as given, not looked up among the gathered graphics: a panel woken while hidden
    // gathers none, and without a base its fade-in never started from transparent.
    if (graphicBase) {
        _baseObject = FadeTransitionData{graphicBase, graphicBase->Alpha(), ScaleOf(Transform())};
    }
    _transitionDataSet = true;
}

void FadeTransitionAnimation::ResetToDefaultValues()
{
    if (_baseObject) {
        SetScale(Transform(), _baseObject->DefaultScale);
    }
    for (const FadeTransitionData& data : _affectedObjects) {
        if (engine::Graphic* graphic = data.Target.Get()) {
            graphic->SetAlpha(data.DefaultAlpha);
        }
    }
    Owner().SetActive(true);
    SetState(TransitionAnimationState::Entered);
}

void FadeTransitionAnimation::SetToTargetValues()
{
    // Without a base the scale and the alphas stay as they are, and only the hiding and the state
    // change happen. With a default scale of 1 and a factor of 0.8 the panel is set to 0.8.
    if (_baseObject) {
        SetScale(Transform(), _baseObject->DefaultScale * _scaleFactor);
        for (const FadeTransitionData& data : _affectedObjects) {
            if (engine::Graphic* graphic = data.Target.Get()) {
                graphic->SetAlpha(0);
            }
        }
    }
    Owner().SetActive(false);
    SetState(TransitionAnimationState::Exited);
}

void FadeTransitionAnimation::Enter(std::function<void()> onComplete)
{
    Stop();
    // The order matters: the reset restores the alphas and shows the object, so that Gather()
    // reads normal values, and only then are they set to 0. SetToTargetValues() also hides the
    // object, hence the second SetActive(true).
    ResetToDefaultValues();
    Gather();
    SetToTargetValues();
    Owner().SetActive(true);
    _tweeners.push_back(TweenHandlerStaticFactory::TweenScale2D(Transform(), {1, 1}, _duration, TweenerPlayStyle::Once));
    for (const FadeTransitionData& data : _affectedObjects) {
        if (engine::Graphic* graphic = data.Target.Get()) {
            _tweeners.push_back(
                TweenHandlerStaticFactory::TweenAlpha(*graphic, data.DefaultAlpha, _duration, TweenerPlayStyle::Once));
        }
    }
    WhenAll(std::move(onComplete));
    Entered();
}

void FadeTransitionAnimation::Exit(std::function<void()> onComplete)
{
    Stop();
    ResetToDefaultValues();
    for (const FadeTransitionData& data : _affectedObjects) {
        if (engine::Graphic* graphic = data.Target.Get()) {
            _tweeners.push_back(TweenHandlerStaticFactory::TweenAlpha(*graphic, 0, _duration, TweenerPlayStyle::Once));
        }
    }
    if (_tweeners.empty()) {
        SetToTargetValues(); // nothing fades: hide at once rather than never
    } else {
        // The fades share one duration, so the end of the first stands for them all. The token
        // keeps the callback off a component that has gone in the meantime.
        _tweeners.front()->OnComplete([this, life = Token()] {
            if (life.Alive()) {
                SetToTargetValues();
            }
        });
    }
    WhenAll(std::move(onComplete));
    Exited();
}

} // namespace PVA::GUI
