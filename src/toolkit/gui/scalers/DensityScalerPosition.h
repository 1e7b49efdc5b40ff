#pragma once

#include "toolkit/gui/scalers/DensityScaler.h"

namespace PVA::GUI {

// Scales the anchored x (left or right) and y (top or bottom) of the rect by the density.
class DensityScalerPosition : public DensityScaler {
public:
    DensityScalerPosition() = default;
    DensityScalerPosition(const DensityScalerPosition&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DensityScalerPosition>(*this); }

    bool _left = false;
    bool _right = false;
    bool _top = false;
    bool _bottom = false;

protected:
    void Scale() override;
};

} // namespace PVA::GUI
