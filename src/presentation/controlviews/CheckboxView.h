#pragma once

#include "presentation/views/PanelView.h"

namespace engine {
class Graphic;
} // namespace engine

namespace PVA::GUI {

class LabelView;
class SwitchView;

// The view of checkboxes and radio buttons: a switch panel, the switch and a label.
class CheckboxView final : public PanelView {
public:
    using PanelView::PanelView;
    CheckboxView(const CheckboxView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CheckboxView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<PanelView> PanelSwitch;
    engine::Handle<SwitchView> Switch;
    engine::Handle<LabelView> Label;

    // Text goes to the label's text; none without a label.
    engine::SceneObject* GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const override;
    // The graphics a state change colours: the switch panel's and the switch's mark; looked up
    // once for the pooled view's life, as each rent's facade asks for them.
    engine::Graphic* SwitchBackgroundGraphic() const;
    engine::Graphic* SwitchMarkGraphic() const;

private:
    mutable engine::Handle<engine::Graphic> switchBackground_;
    mutable engine::Handle<engine::Graphic> switchMark_;
};

} // namespace PVA::GUI
