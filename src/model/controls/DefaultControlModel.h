#pragma once

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// The control the factory makes for a type it does not build.
class DefaultControlModel final : public ControlModelOf<DefaultControlModel> {
public:
    DefaultControlModel() : ControlModelOf("", ControlType::None) {}
    DefaultControlModel(const DefaultControlModel&) = default;
};

} // namespace PVA::Core::Models
