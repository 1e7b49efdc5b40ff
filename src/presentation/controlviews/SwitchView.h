#pragma once

#include "presentation/views/ControlView.h"

namespace PVA::GUI {

// A switch: its Foreground property is drawn on the thumb.
class SwitchView final : public ControlView {
public:
    using ControlView::ControlView;
    SwitchView(const SwitchView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SwitchView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::ObjectHandle ForegroundProp;

    engine::SceneObject* GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const override;
};

} // namespace PVA::GUI
