/*
 * Shows a toggle's state by activating one of two objects and greys their images while the toggle
 * is not interactable. State changes arrive through the toggle's signal, or directly from
 * SilentToggle; interactability has no signal here, so Update compares it each frame.
 */
#include "toolkit/gui/ToggleSwitchImages.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Toggle.h"

namespace PVA::GUI {

void ToggleSwitchImages::RemapReferences(const engine::CloneMap& map)
{
    On = map.Map(On.Get());
    Off = map.Map(Off.Get());
}

void ToggleSwitchImages::Awake()
{
    _onImg = On ? On->GetComponent<engine::Image>() : nullptr;
    _offImg = Off ? Off->GetComponent<engine::Image>() : nullptr;
    // The colours are read before Update can tint the images, so they can be restored later.
    if (engine::Image* on = _onImg.Get()) {
        _onActiveColor = on->GetColor();
    }
    if (engine::Image* off = _offImg.Get()) {
        _offActiveColor = off->GetColor();
    }
}

void ToggleSwitchImages::Start()
{
    if (Toggle* toggle = GetToggle()) {
        _valueChanged = toggle->OnValueChanged.Subscribe([this](bool on) {
            // The objects are switched before the callback, which therefore sees the new picture.
            SetState(on);
            if (_onToggle) {
                _onToggle(on);
            }
        });
    }
}

void ToggleSwitchImages::Update()
{
    Toggle* toggle = GetToggle();
    // Colours are written only when the flag differs from the last one applied.
    if (!toggle || toggle->Interactable == _localInteractable) {
        return;
    }
    _localInteractable = toggle->Interactable;
    if (engine::Image* on = _onImg.Get()) {
        on->SetColor(_localInteractable ? _onActiveColor : DisabledColor);
    }
    if (engine::Image* off = _offImg.Get()) {
        off->SetColor(_localInteractable ? _offActiveColor : DisabledColor);
    }
}

Toggle* ToggleSwitchImages::GetToggle()
{
    // Looked up on first need, so callers may use the toggle before Start has run.
    if (!_switcher) {
        _switcher = Owner().GetComponent<Toggle>();
    }
    return _switcher.Get();
}

bool ToggleSwitchImages::Interactable()
{
    const Toggle* toggle = GetToggle();
    return toggle && toggle->Interactable;
}

void ToggleSwitchImages::SetInteractable(bool interactable)
{
    if (Toggle* toggle = GetToggle()) {
        // Only the flag changes here; the tint follows in the next Update.
        toggle->Interactable = interactable;
    }
}

void ToggleSwitchImages::SilentToggle(bool on)
{
    if (Toggle* toggle = GetToggle()) {
        toggle->SetIsOnWithoutNotify(on);
    }
    // The silent setter raises no signal, so the subscription in Start does not run and the
    // objects must be switched here. _onToggle is not called.
    SetState(on);
}

void ToggleSwitchImages::SetState(bool on)
{
    if (On) {
        On->SetActive(on);
    }
    if (Off) {
        Off->SetActive(!on);
    }
}

void ToggleSwitchImages::SetImages(std::shared_ptr<const engine::Sprite> on, std::shared_ptr<const engine::Sprite> off)
{
    // Uses the images found in Awake; a side without one keeps no sprite.
    if (engine::Image* image = _onImg.Get()) {
        image->SetSprite(std::move(on));
    }
    if (engine::Image* image = _offImg.Get()) {
        image->SetSprite(std::move(off));
    }
}

} // namespace PVA::GUI
