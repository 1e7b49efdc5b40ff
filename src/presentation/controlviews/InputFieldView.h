#pragma once

#include "presentation/views/ControlView.h"

namespace PVA::GUI {

// An input field's view: background and value go to the foreground, text and input to the field.
class InputFieldView final : public ControlView {
public:
    using ControlView::ControlView;
    InputFieldView(const InputFieldView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<InputFieldView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::ObjectHandle ForegroundProp;
    engine::ObjectHandle InputProp;

    engine::SceneObject* GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const override;
};

} // namespace PVA::GUI
