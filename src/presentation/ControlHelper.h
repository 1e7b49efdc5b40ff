#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Control questions of the presentation layer.
class ControlHelper {
public:
    // True when the control has a parent control that is a Panel or a RadioButtonGroup.
    static bool CanBeCloneable(const std::shared_ptr<PVA::Core::Models::ControlModel>& control);
};

} // namespace PVA::GUI
