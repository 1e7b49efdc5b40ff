#pragma once

#include "toolkit/gui/ripple/UiRipplePressedVfx.h"

namespace PVA::GUI {

// The press ripple without any clipping; a new press restarts the running one.
class UiRipplePressedVfx_NoMask : public UiRipplePressedVfx {
public:
    UiRipplePressedVfx_NoMask() = default;
    UiRipplePressedVfx_NoMask(const UiRipplePressedVfx_NoMask&) = default;
    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<UiRipplePressedVfx_NoMask>(*this);
    }

    // Tweens stopped and texture back; the alpha stays.
    void Clear() override;

protected:
    void BeginPress() override { StopTweens(); }
    void ApplyMask() override {}
};

} // namespace PVA::GUI
