#pragma once

#include "toolkit/gui/ripple/IUiRippleVfx.h"
#include "toolkit/gui/ripple/UiRipple.h"

namespace PVA::GUI {

// The centred ripple of switches, radio buttons and checkboxes: their owner animates it on a
// press; it pulses once from the middle and clears itself when done.
class UiRippleVfxSwitchThumb : public UiRipple, public IUiRippleVfx {
public:
    UiRippleVfxSwitchThumb() : UiRipple(true, 1.5f, 1) {}
    UiRippleVfxSwitchThumb(const UiRippleVfxSwitchThumb&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiRippleVfxSwitchThumb>(*this); }

    void Enable(bool enabled) override { UiRipple::Enable(enabled); }
    void Animate();
    // The next Animate paints the new colour.
    void SetColor(engine::Color color);
    void ClearCache() { Clear(); }
    void OnDisable() override { Clear(); }
    void OnDestroy() override { Clear(); }

private:
    void Clear();
};

} // namespace PVA::GUI
