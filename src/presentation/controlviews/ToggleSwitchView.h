#pragma once

#include "presentation/controlviews/LabelView.h"

namespace PVA::GUI {

// A label view whose two state properties are drawn by attribute type.
class ToggleSwitchView final : public LabelView {
public:
    using LabelView::LabelView;
    ToggleSwitchView(const ToggleSwitchView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToggleSwitchView>(*this); }

    engine::SceneObject* GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const override;
};

} // namespace PVA::GUI
