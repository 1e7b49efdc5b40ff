#pragma once

#include "model/attributes/Attribute.h"

namespace PVA::Core::Models {

// The dynamic id of a radio group's selected item; a new id selects the matching radio button.
class CloneableSelectedIdAttribute final : public AttributeOf<CloneableSelectedIdAttribute> {
public:
    CloneableSelectedIdAttribute() : AttributeOf(AttributeType::CloneableSelectedId) {}

protected:
    void OnAttributeChangedCallback(const AttributeChangeCommandData& data) override;
};

} // namespace PVA::Core::Models
