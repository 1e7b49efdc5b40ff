#pragma once

#include "toolkit/gui/scalers/DensityScaler.h"

namespace PVA::GUI {

// Scales the font size (whole pixels, with the text scale) and letter spacing of the text by the density.
class DensityScalerRichText : public DensityScaler {
public:
    DensityScalerRichText() = default;
    DensityScalerRichText(const DensityScalerRichText&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DensityScalerRichText>(*this); }

    bool _fontSize = false;
    bool _letterSpacing = false;

protected:
    void Scale() override;
};

} // namespace PVA::GUI
