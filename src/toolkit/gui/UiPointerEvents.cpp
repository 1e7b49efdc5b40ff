/*
 * Turns the engine's pointer events into the callbacks of a kit button. Each event is dropped in
 * the Disabled state; otherwise the listeners run, and down and up then go on to the ripples
 * through hooks that subclasses override. EnableRipple and PressRipple are the helpers those
 * subclasses use, and both accept a null ripple.
 */
#include "toolkit/gui/UiPointerEvents.h"

#include "toolkit/gui/ripple/UiRipplePressedVfx.h"

namespace PVA::GUI {

void UiPointerEvents::OnPointerDown(engine::PointerEventData& data)
{
    // Tested once per event: a callback that disables the button does not keep this same press
    // from the ripples.
    if (!Disabled()) {
        _onPointerDownEvent.Invoke();
        PassDownToRipples(data);
    }
}

void UiPointerEvents::OnPointerUp(engine::PointerEventData& data)
{
    if (!Disabled()) {
        _onPointerUpEvent.Invoke();
        PassUpToRipples(data);
    }
}

void UiPointerEvents::OnPointerClick(engine::PointerEventData&)
{
    if (!Disabled()) {
        _onPointerClickEvent.Invoke();
    }
}

void UiPointerEvents::EnableRipple(UiRipple* ripple) const
{
    if (ripple) {
        ripple->Enable(!Disabled());
    }
}

void UiPointerEvents::PressRipple(UiRipplePressedVfx* ripple, engine::PointerEventData& data, bool down)
{
    if (!ripple) {
        return;
    }
    if (down) {
        ripple->OnPointerDown(data);
    } else {
        ripple->OnPointerUp(data);
    }
}

engine::Subscription UiPointerEvents::SubscribeToPointerUp(std::function<void()> callback)
{
    return _onPointerUpEvent.Subscribe(std::move(callback));
}

engine::Subscription UiPointerEvents::SubscribeToPointerDown(std::function<void()> callback)
{
    return _onPointerDownEvent.Subscribe(std::move(callback));
}

engine::Subscription UiPointerEvents::SubscribeToPointerClick(std::function<void()> callback)
{
    return _onPointerClickEvent.Subscribe(std::move(callback));
}

// Removes the listeners of all three signals, whoever added them; subclasses with further
// callbacks extend it.
void UiPointerEvents::ClearEventSubscriptions()
{
    _onPointerUpEvent.Clear();
    _onPointerDownEvent.Clear();
    _onPointerClickEvent.Clear();
}

} // namespace PVA::GUI
