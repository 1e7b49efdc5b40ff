#pragma once

#include "model/attributes/Attribute.h"

namespace PVA::Core::Models {

// Under General it enables or disables its control and announces it; under Border it switches
// the control's border; under Scroll it only holds the value.
class EnabledAttribute final : public AttributeOf<EnabledAttribute> {
public:
    EnabledAttribute() : AttributeOf(AttributeType::Enabled) {}

protected:
    void OnAttributeChangedCallback(const AttributeChangeCommandData& data) override;

private:
    void RaiseChanged(const std::shared_ptr<ControlModel>& control, const std::shared_ptr<IWidget>& widget) const;
};

} // namespace PVA::Core::Models
