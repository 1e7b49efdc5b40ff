#pragma once

#include "presentation/views/PanelView.h"

namespace PVA::GUI {

// A toggle bar's scroll content always fills its rect less the control's padding on each side.
class ToggleBarView final : public PanelView {
public:
    using PanelView::PanelView;
    ToggleBarView(const ToggleBarView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToggleBarView>(*this); }
    void SetScrollContentSizeDelta(engine::Vector2 size) override;
};

} // namespace PVA::GUI
