#pragma once

#include "model/attributes/Attribute.h"

namespace PVA::Core::Models {

// Under a Scroll property it turns its control's scrolling to the held direction.
class OrientationAttribute final : public AttributeOf<OrientationAttribute> {
public:
    OrientationAttribute() : AttributeOf(AttributeType::Orientation) {}

    void Initialize() override;

protected:
    void OnAttributeChangedCallback(const AttributeChangeCommandData& data) override;
};

} // namespace PVA::Core::Models
