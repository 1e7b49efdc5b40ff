/*
 * Declares an icon button whose look is the theme's and whose parts are wired in from outside as
 * public handles. The base classes drive it: the first OnEnable asks AutoUpdatesStyle whether to
 * call UpdateStyle, and pointer events reach the ripples through the two protected overrides.
 */
#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"
#include "toolkit/gui/UiThemedButton.h"
#include "toolkit/theme/ThemeEnums.h"

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class ButtonPressComponent;
class UiIcon;
class UiRipplePressedVfx;
class UiRipplePressedVfx_FullMask;

// The themed icon button; with a presser it also repeats while held.
class UiIconButton : public UiThemedButton {
public:
    UiIconButton() = default;
    // Copies the handles as they are, so a clone refers to the source's parts until
    // RemapReferences has run.
    UiIconButton(const UiIconButton&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiIconButton>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Image* MainGraphic() const { return _mainGraphic.Get(); }
    UiIcon* Icon() const { return _icon.Get(); }
    UiButtonType Type() const { return _type; }

    void UpdateStyle() override;
    void SetState(InteractableComponentStateType state);
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetColor(engine::Color color);
    // Replaces any earlier repeat callback; nothing without a presser.
    void SubscribeToPointerPressIntervals(std::function<void()> callback);
    void ClearEventSubscriptions() override;

    // Read only at the first OnEnable; SetState restyles whatever its value.
    bool AutoUpdateStyles = true;
    engine::Handle<engine::Image> _mainGraphic;
    engine::Handle<UiIcon> _icon;
    UiButtonType _type = UiButtonType::Primary;
    // Source of the repeat while held; ClearEventSubscriptions empties its callback along with the
    // pointer listeners.
    engine::Handle<ButtonPressComponent> _presser;
    engine::Handle<UiRipplePressedVfx> _rippleVfx;              // may be absent
    engine::Handle<UiRipplePressedVfx_FullMask> _rippleFullVfx; // may be absent

protected:
    void PassDownToRipples(engine::PointerEventData& data) override;
    void PassUpToRipples(engine::PointerEventData& data) override;

private:
    bool AutoUpdatesStyle() const override { return AutoUpdateStyles; }
};

} // namespace PVA::GUI
