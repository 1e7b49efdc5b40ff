#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "model/enums/InteractableComponentStateType.h"

#include <functional>

namespace PVA::GUI {

class Button;
class UiRippleVfxSwitchThumb;

// What the themed selection controls share: a state whose changes are announced unless set by
// hand, presses that animate the ripple and clicks (also from an optional secondary button, such
// as a whole list row) that a Disabled state swallows, and a one-time set-up from the theme.
class UiSelectionControl : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerClickHandler {
public:
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override { EnsureInitialized(); }
    void OnEnable() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    InteractableComponentStateType State() const { return _state; }
    // manual: change the view only, raising no OnStateChanged.
    virtual void SetState(InteractableComponentStateType state, bool manual) = 0;
    engine::Subscription SubscribeToStateChanged(std::function<void(InteractableComponentStateType)> callback);
    void RemoveAllListeners() { _onStateChanged.Clear(); }
    // Runs the one-time set-up now if it has not run.
    void EnsureInitialized();
    bool IsAwaked() const { return _isAwaked; }

    engine::Handle<Button> _secondaryEventReceiver;

protected:
    UiSelectionControl() = default;
    UiSelectionControl(const UiSelectionControl& other);

    virtual void Initialize() = 0;
    virtual void Press() = 0;
    virtual void Click() = 0;
    // An extra gate for presses and clicks.
    virtual bool AcceptsInput() const { return true; }
    void Raise(InteractableComponentStateType state, bool manual) const;
    // Paints the ripple in the state's colour and starts it.
    void PressRipple(UiRippleVfxSwitchThumb* ripple) const;
    bool Disabled() const { return _state == InteractableComponentStateType::Disabled; }

    InteractableComponentStateType _state = InteractableComponentStateType::Enabled;

private:
    void OnClicked();

    engine::Signal<InteractableComponentStateType> _onStateChanged;
    engine::Subscription _secondaryClick;
    bool _isAwaked = false;
};

} // namespace PVA::GUI
