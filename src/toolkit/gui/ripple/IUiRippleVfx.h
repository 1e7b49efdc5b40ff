#pragma once

namespace PVA::GUI {

// Switches a control's ripple on or off without knowing its kind.
class IUiRippleVfx {
public:
    virtual ~IUiRippleVfx() = default;
    virtual void Enable(bool enabled) = 0;
};

} // namespace PVA::GUI
