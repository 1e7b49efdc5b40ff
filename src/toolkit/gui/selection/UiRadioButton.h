#pragma once

#include "engine/scene/Handle.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/gui/selection/UiSelectionControl.h"

#include <memory>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class UiRippleVfxSwitchThumb;

// A round radio button: a click only selects it (from Enabled); its group or owner un-selects it.
// Without its back circle or check dot it is inert.
class UiRadioButton : public UiSelectionControl {
public:
    UiRadioButton() = default;
    UiRadioButton(const UiRadioButton& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiRadioButton>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void SetState(InteractableComponentStateType state, bool manual) override;
    bool IsChecked() const { return _selected; }
    void OffsetPosition(float x, float y);
    void ResetOffset();

    engine::Handle<engine::Image> _circleBack;
    engine::Handle<engine::Image> _circleCheck;
    engine::Handle<UiRippleVfxSwitchThumb> _rippleEffect; // optional

protected:
    void Initialize() override;
    void Press() override { PressRipple(_rippleEffect.Get()); }
    void Click() override;

private:
    bool _selected = false;
    std::shared_ptr<ITweenRemoteControl> _scaleTween;
};

} // namespace PVA::GUI
