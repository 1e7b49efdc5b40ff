#pragma once

#include "toolkit/gui/scalers/DensityScaler.h"

namespace PVA::GUI {

// Scales the font size (through the label's own setter, so its listeners run) and letter spacing of the label by the density.
class DensityScalerUiLabel : public DensityScaler {
public:
    DensityScalerUiLabel() = default;
    DensityScalerUiLabel(const DensityScalerUiLabel&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DensityScalerUiLabel>(*this); }

    bool _fontSize = false;
    bool _letterSpacing = false;

protected:
    void Scale() override;
};

} // namespace PVA::GUI
