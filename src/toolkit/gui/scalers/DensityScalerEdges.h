#pragma once

#include "toolkit/gui/scalers/DensityScaler.h"

namespace PVA::GUI {

// A density scaler of a rect that scales only the sides chosen in the template.
class DensityScalerEdges : public DensityScaler {
public:
    bool _left = false;
    bool _right = false;
    bool _top = false;
    bool _bottom = false;

protected:
    DensityScalerEdges() = default;
    DensityScalerEdges(const DensityScalerEdges&) = default;
};

} // namespace PVA::GUI
