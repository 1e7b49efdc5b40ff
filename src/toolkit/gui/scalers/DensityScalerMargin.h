#pragma once

#include "toolkit/gui/scalers/DensityScaler.h"

namespace PVA::GUI {

// Scales the chosen edge offsets of the rect by the density.
class DensityScalerMargin : public DensityScaler {
public:
    DensityScalerMargin() = default;
    DensityScalerMargin(const DensityScalerMargin&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DensityScalerMargin>(*this); }

    bool _left = false;
    bool _right = false;
    bool _top = false;
    bool _bottom = false;

protected:
    void Scale() override;
};

} // namespace PVA::GUI
