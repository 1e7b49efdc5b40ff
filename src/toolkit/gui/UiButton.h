#pragma once

#include "engine/scene/Handle.h"
#include "toolkit/gui/UiThemedButton.h"
#include "toolkit/theme/ThemeEnums.h"

#include <string>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class UiLabel;
class UiRipplePressedVfx;

// The themed text button, styled by its type and state when it first comes to life and on every
// state change.
class UiButton : public UiThemedButton {
public:
    UiButton() = default;
    UiButton(const UiButton&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiButton>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Image* MainGraphic() const { return _mainGraphic.Get(); }
    UiLabel* Label() const { return _label.Get(); }
    UiButtonType Type() const { return _type; }

    void UpdateStyle() override;
    void SetState(InteractableComponentStateType state);
    void SetText(const std::string& text);

    // Authored wiring of the view.
    bool _autoUpdateStyle = true;
    engine::Handle<engine::Image> _mainGraphic;
    engine::Handle<engine::Image> _overlay;
    engine::Handle<UiLabel> _label;
    engine::Handle<UiRipplePressedVfx> _rippleVfx; // may be absent
    UiButtonType _type = UiButtonType::Primary;

protected:
    void PassDownToRipples(engine::PointerEventData& data) override { PressRipple(_rippleVfx.Get(), data, true); }
    void PassUpToRipples(engine::PointerEventData& data) override { PressRipple(_rippleVfx.Get(), data, false); }

private:
    bool AutoUpdatesStyle() const override { return _autoUpdateStyle; }
};

} // namespace PVA::GUI
