#pragma once

#include "engine/scene/Handle.h"
#include "toolkit/gui/selection/UiSelectionControl.h"

#include <memory>

namespace engine {
class Image;
class Tween;
} // namespace engine

namespace PVA::GUI {

class UiRippleVfxSwitchThumb;

// An on/off switch whose thumb slides from side to side: Enabled is off, Active (and Selected)
// on; Disabled keeps the thumb on the side it was. A click flips it between off and on.
class UiSwitch : public UiSelectionControl {
public:
    UiSwitch() = default;
    UiSwitch(const UiSwitch& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiSwitch>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void SetState(InteractableComponentStateType state, bool manual) override;
    // Opens or closes the gate for presses and clicks.
    void SetRaycastState(bool state) { _isEnableRaycast = state; }
    // Shows the thumb on the on side at once, coloured as off; state and listeners stay.
    void SetActiveStatePositionButEnableStateColor();
    void RemoveAllSubscribers() { RemoveAllListeners(); }
    bool IsOn() const { return _active; }

    bool _initializeFromGlobal = true;
    engine::ObjectHandle _track;
    engine::ObjectHandle _thumbBase; // the sliding part
    engine::ObjectHandle _thumb;
    engine::ObjectHandle _thumbShadow;
    engine::Handle<UiRippleVfxSwitchThumb> _thumbEffect;

protected:
    void Initialize() override;
    void Press() override;
    void Click() override;
    bool AcceptsInput() const override { return _isEnableRaycast; }

private:
    float Destination(InteractableComponentStateType state) const;
    float RightPosition() const;
    void Colour(InteractableComponentStateType state);

    bool _active = false;
    bool _isEnableRaycast = true;
    engine::Handle<engine::Image> _trackImg;
    engine::Handle<engine::Image> _thumbImg;
    std::shared_ptr<engine::Tween> _positionTweener;
};

} // namespace PVA::GUI
