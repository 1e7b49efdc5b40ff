#pragma once

#include "toolkit/gui/ripple/IUiRippleVfx.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx.h"

namespace PVA::GUI {

// The press ripple clipped by a stencil of the control's own graphic (round or shaped buttons);
// a new press restarts the running one without clearing it first.
class UiRipplePressedVfx_FullMask : public UiRipplePressedVfx, public IUiRippleVfx {
public:
    UiRipplePressedVfx_FullMask() = default;
    UiRipplePressedVfx_FullMask(const UiRipplePressedVfx_FullMask&) = default;
    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<UiRipplePressedVfx_FullMask>(*this);
    }

    void Enable(bool enabled) override { UiRipple::Enable(enabled); }
    void OnDisable() override { StopAndReturn(); }
    void OnDestroy() override { StopAndReturn(); }
    // Texture back and the mask removed; running tweens are left alone.
    void Clear() override;

protected:
    void BeginPress() override { StopTweens(); }
    void ApplyMask() override { ClipToControl(true); }

private:
    void StopAndReturn();
};

} // namespace PVA::GUI
