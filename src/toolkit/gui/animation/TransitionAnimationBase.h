#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/gui/animation/ITransitionAnimation.h"

#include <memory>
#include <vector>

namespace engine {
class Graphic;
} // namespace engine

namespace PVA::GUI {

class ITransitionAnimationEventReceiver;

// What the three transitions share: their type and state, the view told when a transition
// starts (on the object or its parent), and the tweens of the running enter or exit.
class TransitionAnimationBase : public engine::Component, public ITransitionAnimation {
public:
    void Awake() override { SetUp(); }
    TransitionAnimationType Type() const override { return _type; }
    TransitionAnimationState State() const override { return _state; }
    bool TransitionDataSet() const override { return _transitionDataSet; }
    // The one-time set-up; later calls do nothing.
    void SetUp();

protected:
    explicit TransitionAnimationBase(TransitionAnimationType type) : _type(type) {}
    TransitionAnimationBase(const TransitionAnimationBase& other);

    virtual void OnSetUp() {}
    // The state, and the view told that the transition starts.
    void Entered();
    void Exited();
    void SetState(TransitionAnimationState state) { _state = state; }
    // Kills every tween of the list where it is, and empties it.
    void Stop();
    // Every graphic on the object and its active descendants, each once.
    std::vector<engine::Graphic*> ActiveGraphics() const;
    // Calls back when every tween of the list has ended; at once for none.
    void WhenAll(std::function<void()> onComplete) const;

    std::vector<std::shared_ptr<ITweenRemoteControl>> _tweeners;
    float _duration = 0;
    bool _transitionDataSet = false;

private:
    TransitionAnimationType _type;
    TransitionAnimationState _state = TransitionAnimationState::Entered;
    bool _initialized = false;
    ITransitionAnimationEventReceiver* _receiver = nullptr;
    engine::Handle<engine::Component> _receiverLife;
};

} // namespace PVA::GUI
