#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "toolkit/gui/scalers/GuiComponentScaler.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace PVA::GUI {

// A scaler authored with a share of a screen rectangle; the share is never applied, so, like its
// base, it only supplies ActualComponentSize.
class GuiComponentScreenPercentScaler final : public GuiComponentScaler {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GuiComponentScreenPercentScaler>(*this); }

    void ForceRefresh() {}
    void CalculateScale() {}

    engine::Handle<engine::RectTransform> Screen;
    float WidthScale = 0;
    float HeightScale = 0;
};

} // namespace PVA::GUI
