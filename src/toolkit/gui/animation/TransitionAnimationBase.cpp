/*
 * Keeps the state, the running tweens and the link to the view that wants to hear of transitions.
 * SetUp() finds that view once, and the derived classes then fill the tween list, pass their
 * callback to WhenAll() and report through Entered() or Exited().
 */
#include "toolkit/gui/animation/TransitionAnimationBase.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/TweenHelper.h"
#include "toolkit/gui/animation/ITransitionAnimationEventReceiver.h"

namespace PVA::GUI {

// Tweens, state, receiver and the initialized flag are not copied, so a clone looks up the
// receiver around its own object.
TransitionAnimationBase::TransitionAnimationBase(const TransitionAnimationBase& other)
    : engine::Component(other), _duration(other._duration), _transitionDataSet(other._transitionDataSet),
      _type(other._type)
{
}

void TransitionAnimationBase::SetUp()
{
    if (_initialized) {
        return;
    }
    _initialized = true;
    auto* receiver = Owner().GetComponent<ITransitionAnimationEventReceiver>();
    if (!receiver && Owner().Parent()) {
        receiver = Owner().Parent()->GetComponent<ITransitionAnimationEventReceiver>();
    }
    _receiver = receiver;
    // The handle tracks the life of the object behind the raw pointer. A receiver that is not a
    // component gives null here and is not notified.
    _receiverLife = dynamic_cast<engine::Component*>(receiver);
    OnSetUp();
}

void TransitionAnimationBase::Entered()
{
    SetState(TransitionAnimationState::Entered);
    if (_receiver && _receiverLife) {
        _receiver->OnTransitionEnter();
    }
}

void TransitionAnimationBase::Exited()
{
    SetState(TransitionAnimationState::Exited);
    if (_receiver && _receiverLife) {
        _receiver->OnTransitionExit();
    }
}

void TransitionAnimationBase::Stop()
{
    // The list is moved out first, so whatever a kill sets off finds the member already empty and
    // cannot disturb the loop.
    auto tweeners = std::move(_tweeners);
    _tweeners.clear();
    for (const auto& tween : tweeners) {
        tween->Kill(false);
    }
}

std::vector<engine::Graphic*> TransitionAnimationBase::ActiveGraphics() const
{
    return Owner().GetComponentsInChildren<engine::Graphic>();
}

void TransitionAnimationBase::WhenAll(std::function<void()> onComplete) const
{
    if (!onComplete) {
        return;
    }
    if (_tweeners.empty()) {
        onComplete(); // nothing to wait for: a caller waiting on the end must not wait for ever
        return;
    }
    TweenHelper::WhenAll(_tweeners, std::move(onComplete));
}

} // namespace PVA::GUI
