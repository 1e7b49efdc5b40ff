#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Signal.h"
#include "model/enums/InteractableComponentStateType.h"

#include <functional>

namespace PVA::GUI {

class UiRipple;
class UiRipplePressedVfx;

// The interaction model the kit's buttons share: a state, and pointer down, up and click
// callbacks that a Disabled state swallows. Main thread only.
class UiPointerEvents : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    InteractableComponentStateType State() const { return _state; }

    engine::Subscription SubscribeToPointerUp(std::function<void()> callback);
    engine::Subscription SubscribeToPointerDown(std::function<void()> callback);
    engine::Subscription SubscribeToPointerClick(std::function<void()> callback);
    virtual void ClearEventSubscriptions();

    InteractableComponentStateType _state = InteractableComponentStateType::Enabled;

protected:
    UiPointerEvents() = default;
    UiPointerEvents(const UiPointerEvents&) = default;
    bool Disabled() const { return _state == InteractableComponentStateType::Disabled; }
    // The press ripples of the button, once its callbacks have run.
    virtual void PassDownToRipples(engine::PointerEventData&) {}
    virtual void PassUpToRipples(engine::PointerEventData&) {}
    // A ripple, when present, is on unless the state is Disabled.
    void EnableRipple(UiRipple* ripple) const;
    static void PressRipple(UiRipplePressedVfx* ripple, engine::PointerEventData& data, bool down);

private:
    engine::Signal<> _onPointerUpEvent;
    engine::Signal<> _onPointerDownEvent;
    engine::Signal<> _onPointerClickEvent;
};

} // namespace PVA::GUI
