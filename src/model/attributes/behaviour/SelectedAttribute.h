#pragma once

#include "model/attributes/Attribute.h"

namespace PVA::Core::Models {

// Holds a toggle's selected flag; the views read it, the attribute itself does nothing on change.
class SelectedAttribute final : public AttributeOf<SelectedAttribute> {
public:
    SelectedAttribute() : AttributeOf(AttributeType::Selected) {}
};

} // namespace PVA::Core::Models
