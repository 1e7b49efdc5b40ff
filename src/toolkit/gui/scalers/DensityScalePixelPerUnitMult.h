#pragma once

#include "toolkit/gui/scalers/DensityScaler.h"

namespace PVA::GUI {

// Scales the image's pixels-per-unit multiplier m becomes the theme's corner rule of m by the density.
class DensityScalePixelPerUnitMult : public DensityScaler {
public:
    DensityScalePixelPerUnitMult() = default;
    DensityScalePixelPerUnitMult(const DensityScalePixelPerUnitMult&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DensityScalePixelPerUnitMult>(*this); }

protected:
    void Scale() override;
};

} // namespace PVA::GUI
