#pragma once

#include "toolkit/gui/scalers/DensityScalerEdges.h"

namespace PVA::GUI {

// Scales the anchored x (left or right) and y (top or bottom) of the rect by the density.
class DensityScalerPosition : public DensityScalerEdges {
public:
    DensityScalerPosition() = default;
    DensityScalerPosition(const DensityScalerPosition&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DensityScalerPosition>(*this); }

protected:
    void Scale() override;
};

} // namespace PVA::GUI
