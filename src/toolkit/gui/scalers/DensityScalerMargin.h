#pragma once

#include "toolkit/gui/scalers/DensityScalerEdges.h"

namespace PVA::GUI {

// Scales the chosen edge offsets of the rect by the density.
class DensityScalerMargin : public DensityScalerEdges {
public:
    DensityScalerMargin() = default;
    DensityScalerMargin(const DensityScalerMargin&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DensityScalerMargin>(*this); }

protected:
    void Scale() override;
};

} // namespace PVA::GUI
