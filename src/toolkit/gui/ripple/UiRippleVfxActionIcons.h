#pragma once

#include "engine/scene/EventHandlers.h"
#include "toolkit/gui/ripple/UiRipple.h"

namespace PVA::GUI {

// The centred ripple of icons and slider thumbs: grows from the middle while pressed and fades
// out when released.
class UiRippleVfxActionIcons : public UiRipple, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    UiRippleVfxActionIcons() : UiRipple(true, 1.5f, 1) {}
    UiRippleVfxActionIcons(const UiRippleVfxActionIcons&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiRippleVfxActionIcons>(*this); }

    void OnPointerDown(engine::PointerEventData&) override { Animate(); }
    void OnPointerUp(engine::PointerEventData& data) override;
    void Animate();
    // Used from the next press on.
    void SetColor(engine::Color color) { _color = color; }
};

} // namespace PVA::GUI
