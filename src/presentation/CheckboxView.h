#pragma once

#include "presentation/PanelView.h"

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
};

} // namespace PVA::GUI
