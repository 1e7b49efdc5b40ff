#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"
#include "model/enums/InteractableComponentStateType.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class UiRippleVfxActionIcons;

class Button;

// An icon with an optional click target. SetState does not recolour; UpdateState takes the
// theme's icon colour of the state.
class UiIcon : public engine::Component {
public:
    UiIcon() = default;
    UiIcon(const UiIcon& other)
        : engine::Component(other), _icon(other._icon), _button(other._button), _ripple(other._ripple),
          _state(other._state),
          _disableRaycastTargetOnNonInteractable(other._disableRaycastTargetOnNonInteractable)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiIcon>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Image* Icon() const { return _icon.Get(); }
    Button* GetButton() const { return _button.Get(); }
    InteractableComponentStateType State() const { return _state; }

    void SetState(InteractableComponentStateType state);
    void UpdateState();
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    // Kept until ClearSubscribers; nothing without a button.
    void SubscribeToClick(std::function<void()> callback);
    void ClearSubscribers();
    // Runs the click listeners whatever the state.
    void ManualClick();

    engine::Handle<engine::Image> _icon;
    engine::Handle<Button> _button;
    engine::Handle<UiRippleVfxActionIcons> _ripple; // may be absent
    InteractableComponentStateType _state = InteractableComponentStateType::Enabled;
    bool _disableRaycastTargetOnNonInteractable = false;

private:
    std::vector<engine::Subscription> _clickSubscriptions;
};

} // namespace PVA::GUI
