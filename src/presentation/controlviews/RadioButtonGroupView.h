#pragma once

#include "presentation/views/PanelView.h"

namespace PVA::GUI {

// A radio-button group never scrolls: its scroll view stays off whatever it is asked, and its
// content starts at its top edge, so a grid grown for its items keeps its first row in sight.
class RadioButtonGroupView final : public PanelView {
public:
    using PanelView::PanelView;
    RadioButtonGroupView(const RadioButtonGroupView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RadioButtonGroupView>(*this); }
    void EnableScrollRect(bool /*enable*/) override { PanelView::EnableScrollRect(false); }
    void SetScrollContentLocalPos(engine::Vector3 position) override;
    void SetScrollContentSizeDelta(engine::Vector2 size) override;
    // Nothing to scroll: a reset of the scroll keeps the content at the top.
    void NormalizeScrollPosAuto(Core::Models::Orientation /*orientation*/) override { KeepContentAtTop(); }
    void NormalizeScrollPos(Core::Models::Orientation /*orientation*/, float /*value*/) override { KeepContentAtTop(); }

private:
    void KeepContentAtTop();
};

} // namespace PVA::GUI
