#pragma once

#include "presentation/PanelView.h"

namespace PVA::GUI {

// A radio-button group never scrolls: its scroll view stays off whatever it is asked.
class RadioButtonGroupView final : public PanelView {
public:
    using PanelView::PanelView;
    RadioButtonGroupView(const RadioButtonGroupView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RadioButtonGroupView>(*this); }
    void EnableScrollRect(bool /*enable*/) override { PanelView::EnableScrollRect(false); }
};

} // namespace PVA::GUI
