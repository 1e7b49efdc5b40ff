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

// A square checkbox: a click flips it between Enabled and Selected. Choosing flashes the filled
// box and fades the check mark in; un-choosing flashes the filled box and fades the mark out.
class UiCheckbox : public UiSelectionControl {
public:
    UiCheckbox() = default;
    UiCheckbox(const UiCheckbox& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiCheckbox>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void SetState(InteractableComponentStateType state, bool manual) override;
    bool IsChecked() const { return _selected; }
    // The check mark's side as a share of the box's.
    static constexpr float MarkShare = 0.8f;

    engine::Handle<engine::Image> _outerBox;
    engine::Handle<engine::Image> _innerFilledBox;
    engine::Handle<engine::Image> _innerCheckedBox;
    engine::Handle<UiRippleVfxSwitchThumb> _rippleEffect;

protected:
    void Initialize() override;
    void Press() override;
    void Click() override;

private:
    void StopTweens();

    bool _selected = false;
    std::shared_ptr<ITweenRemoteControl> _alphaTweenStage1;
    std::shared_ptr<ITweenRemoteControl> _alphaTweenStage2;
};

} // namespace PVA::GUI
