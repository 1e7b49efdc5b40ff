#pragma once

#include "engine/scene/EventHandlers.h"
#include "toolkit/gui/ripple/UiRipple.h"

namespace PVA::GUI {

// The ripple of tabs and control views: on a press it flashes in and out once while growing from
// the touch point, then gives its texture back.
class UiRippleVfx : public UiRipple, public engine::IPointerDownHandler {
public:
    UiRippleVfx() : UiRipple(false, 7.0f, 0.5f) {}
    UiRippleVfx(const UiRippleVfx&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiRippleVfx>(*this); }

    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Finish();
};

} // namespace PVA::GUI
