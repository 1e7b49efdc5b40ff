#pragma once

#include "presentation/views/ControlView.h"

namespace PVA::GUI {

// A line is never thinner or shorter than 50 canvas units.
class LineView final : public ControlView {
public:
    static constexpr float MinSide = 50;

    using ControlView::ControlView;
    LineView(const LineView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LineView>(*this); }
    void SetSizeDelta(engine::Vector2 size) override;
};

} // namespace PVA::GUI
