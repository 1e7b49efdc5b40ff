#pragma once

#include "model/controls/ControlModel.h"
#include "model/contracts/IHasDynamicChildren.h"

namespace PVA::Core::Models {

// A bar graph; its bars are dynamic children.
class BarGraphModel final : public ControlModelOf<BarGraphModel>, public IHasDynamicChildren {
public:
    BarGraphModel() : ControlModelOf("", ControlType::BarGraph) { SetControlGroup(ControlGroup::Value); }
    BarGraphModel(const BarGraphModel&) = default;
};

} // namespace PVA::Core::Models
