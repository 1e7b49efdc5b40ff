#pragma once

#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "toolkit/gui/ripple/UiRipple.h"

namespace PVA::GUI {

// The press ripple of buttons: grows from the touch point, clipped to the control, while the
// finger is down, and fades out when it lifts. Buttons forward their presses to it.
class UiRipplePressedVfx : public UiRipple, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    UiRipplePressedVfx() : UiRipple(false, 7, 1) {}
    UiRipplePressedVfx(const UiRipplePressedVfx&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiRipplePressedVfx>(*this); }

    void RemapReferences(const engine::CloneMap& map) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDisable() override { Clear(); }
    void OnDestroy() override;
    // Clears, then destroys the ripple object.
    void Kill();
    virtual void Clear();

    // The image whose round corners a press keeps inside: a control drawn rounded is tinted whole
    // in that shape, where the growing circle would be cut square by the control's rectangle.
    engine::Handle<engine::Image> _shape;

protected:
    virtual void BeginPress() { Clear(); }
    virtual void ApplyMask() { ClipToControl(); }

private:
    void Tint(const engine::Image& shape);
};

} // namespace PVA::GUI
