#pragma once

#include "engine/scene/Component.h"

namespace PVA::GUI {

// Supplies a component's minimum size, authored in inches, in screen pixels.
class GuiComponentScaler : public engine::Component {
public:
    GuiComponentScaler() = default;
    GuiComponentScaler(const GuiComponentScaler&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GuiComponentScaler>(*this); }

    float ActualComponentSize() const;

    float MinSizeDpi = 0; // inches
    float MinHeightDpi = 0;
    float TargetAspectRatio = 1;
    bool Square = true;
};

} // namespace PVA::GUI
