#pragma once

namespace PVA::GUI {

// An attribute facade that draws again when its control's outer size changes.
class IControlOtherSizeChangeCallback {
public:
    virtual ~IControlOtherSizeChangeCallback() = default;
    virtual void OnOuterSizeChange() = 0;
};

} // namespace PVA::GUI
