#pragma once

#include "presentation/views/PanelView.h"

namespace PVA::GUI {

class LabelView;

// A panel view with a label inside that shows the button's text; the text hooks go to the label.
class ButtonView final : public PanelView {
public:
    using PanelView::PanelView;
    ButtonView(const ButtonView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ButtonView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<LabelView> Label;

    engine::SceneObject* GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const override;
    void ResetTextViewToDefault() override;
    void EnableTextViewScroll() override;
    void EnableTextScroll(bool enable) override;
    void Dispose() override;
};

} // namespace PVA::GUI
